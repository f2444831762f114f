// A small strict JSON reader for checking the program's export: every value
// with the text it was written as, so numbers can be compared bit for bit.
#pragma once

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Reads a JSON text by recursive descent into a tree of JsonWert nodes, which a test walks with
// operator[] and converts at the leaf. Lesen sets a private reader on the text, Wert chooses by
// the first character and calls itself for nested values, and the helpers share the one cursor
// pos_. Numbers stay text in Inhalt until AlsFloat or AlsGanzzahl is called. Errors surface as
// exceptions: std::runtime_error while reading, std::out_of_range for a key or index that does not
// exist.
struct JsonWert {
    enum class Art { Null, Wahrheit, Zahl, Text, Liste, Objekt } Typ = Art::Null;
    std::string Inhalt;  // a number's text as written, a string's content, "true"/"false"
    std::vector<JsonWert> Elemente;
    // A vector keeps the fields in written order; of two equal keys, operator[] returns the first.
    std::vector<std::pair<std::string, JsonWert>> Felder;

    // The reference points into this tree, so the root must outlive it. A value that is no object
    // has no fields and throws here too.
    const JsonWert& operator[](std::string_view name) const {
        for (const auto& [n, w] : Felder)
            if (n == name) return w;
        throw std::out_of_range("JSON key missing: " + std::string(name));
    }
    const JsonWert& operator[](std::size_t i) const { return Elemente.at(i); }
    bool Hat(std::string_view name) const {
        for (const auto& f : Felder)
            if (f.first == name) return true;
        return false;
    }
    // A float as the export writes it: a number, or "NaN"/"Infinity"/"-Infinity".
    float AlsFloat() const { return std::strtof(Inhalt.c_str(), nullptr); }
    // The spelling decides, not the value: 12 is accepted, while 12.0 and 1e3 are refused for
    // their '.' and 'e'.
    long long AlsGanzzahl() const {
        if (Typ != Art::Zahl || Inhalt.find_first_of(".eE") != std::string::npos)
            throw std::runtime_error("not an integer: " + Inhalt);
        return std::strtoll(Inhalt.c_str(), nullptr, 10);
    }
};

class JsonLeser {
public:
    static JsonWert Lesen(std::string_view text) {
        JsonLeser l(text);
        JsonWert w = l.Wert();
        l.Leerraum();
        // For "1 2" the value ends at 1, the blank moves pos_ to 2, and 2 is not the size 3, so it
        // throws.
        if (l.pos_ != text.size()) throw std::runtime_error("trailing text after JSON value");
        return w;
    }

private:
    explicit JsonLeser(std::string_view t) : t_(t) {}
    // Only a view: the text must live until Lesen returns. The nodes hold strings of their own.
    std::string_view t_;
    std::size_t pos_ = 0;

    [[noreturn]] void Fehler(const char* was) const {
        throw std::runtime_error(std::string("bad JSON at ") + std::to_string(pos_) + ": " + was);
    }
    void Leerraum() {
        while (pos_ < t_.size() && (t_[pos_] == ' ' || t_[pos_] == '\n' || t_[pos_] == '\r' || t_[pos_] == '\t'))
            ++pos_;
    }
    // Skips whitespace even when c does not follow, but then leaves the character unread, so a
    // caller can try ',' first and the closing bracket next.
    bool Naechstes(char c) {
        Leerraum();
        if (pos_ < t_.size() && t_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    std::string Zeichenkette() {
        if (!Naechstes('"')) Fehler("expected string");
        std::string s;
        while (pos_ < t_.size() && t_[pos_] != '"') {
            char c = t_[pos_++];
            // Without the cast, a signed char would make the bytes of UTF-8 umlauts negative and
            // refuse them as control characters.
            if (static_cast<unsigned char>(c) < 0x20) Fehler("control character in string");
            if (c == '\\') {
                if (pos_ >= t_.size()) Fehler("bad escape");
                const char e = t_[pos_++];
                if (e == 'n') s += '\n';
                else if (e == 't') s += '\t';
                else if (e == 'r') s += '\r';
                else if (e == '"' || e == '\\' || e == '/') s += e;
                else if (e == 'u') {
                    s += static_cast<char>(std::strtol(std::string(t_.substr(pos_, 4)).c_str(), nullptr, 16));
                    pos_ += 4;
                } else Fehler("bad escape");
            } else {
                s += c;
            }
        }
        if (pos_ >= t_.size()) Fehler("unterminated string");
        ++pos_;
        return s;
    }
    JsonWert Wert() {
        Leerraum();
        if (pos_ >= t_.size()) Fehler("value expected");
        JsonWert w;
        const char c = t_[pos_];
        if (c == '{') {
            ++pos_;
            w.Typ = JsonWert::Art::Objekt;
            if (Naechstes('}')) return w;
            // Each comma demands another member, so {"a":1,} fails in Zeichenkette with "expected
            // string".
            do {
                std::string name = Zeichenkette();
                if (!Naechstes(':')) Fehler("expected :");
                w.Felder.emplace_back(std::move(name), Wert());
            } while (Naechstes(','));
            if (!Naechstes('}')) Fehler("expected }");
        } else if (c == '[') {
            ++pos_;
            w.Typ = JsonWert::Art::Liste;
            if (Naechstes(']')) return w;
            do w.Elemente.push_back(Wert());
            while (Naechstes(','));
            if (!Naechstes(']')) Fehler("expected ]");
        } else if (c == '"') {
            w.Typ = JsonWert::Art::Text;
            w.Inhalt = Zeichenkette();
        } else if (t_.substr(pos_, 4) == "true" || t_.substr(pos_, 5) == "false") {
            w.Typ = JsonWert::Art::Wahrheit;
            w.Inhalt = c == 't' ? "true" : "false";
            pos_ += c == 't' ? 4 : 5;
        } else if (t_.substr(pos_, 4) == "null") {
            pos_ += 4;
        } else {
            // The start is kept so that the text can be cut out unchanged: 1.50 stays "1.50".
            const std::size_t anfang = pos_;
            if (t_[pos_] == '-') ++pos_;
            while (pos_ < t_.size() && std::string_view("0123456789.eE+-").find(t_[pos_]) != std::string_view::npos)
                ++pos_;
            if (pos_ == anfang) Fehler("unexpected character");
            w.Typ = JsonWert::Art::Zahl;
            w.Inhalt = std::string(t_.substr(anfang, pos_ - anfang));
        }
        return w;
    }
};
