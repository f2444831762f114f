// The core's messages in the desktop program: message boxes with the German
// standard buttons, and the lines of an automated run.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>
#include <cstdio>

#include "ui/anwendung/Konsolenmeldungen.h"
#include "ui/anwendung/Meldungsboxen.h"

// The boxes are built but not shown, so no user input is needed. Button order is left unchecked;
// icon, captions and text format are compared for five pairings of symbol and buttons.
TEST(Meldungsboxen, SymbolKnoepfeUndText) {
    struct Fall {
        Symbol symbol;
        QMessageBox::Icon icon;
        Knoepfe knoepfe;
        QStringList beschriftungen;
    };
    const Fall faelle[] = {
        {Symbol::Fehler, QMessageBox::Critical, Knoepfe::Ok, {"OK"}},
        {Symbol::Ausrufezeichen, QMessageBox::Warning, Knoepfe::OkAbbrechen, {"OK", "Abbrechen"}},
        {Symbol::Information, QMessageBox::Information, Knoepfe::Ok, {"OK"}},
        {Symbol::Frage, QMessageBox::Question, Knoepfe::JaNein, {"Ja", "Nein"}},
        {Symbol::Frage, QMessageBox::Question, Knoepfe::JaNeinAbbrechen, {"Ja", "Nein", "Abbrechen"}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.beschriftungen.join('/').toStdString());
        // The text carries a line break and a tag on purpose: both must come back unchanged, and
        // the plain text format makes the box show "<b>" as characters instead of turning it into
        // bold type.
        auto box = Meldungsboxen::Bauen("Startdaten können nicht gesichert werden.\n<b>zwei</b>", "Dateifehler",
                                        fall.symbol, fall.knoepfe, nullptr);
        EXPECT_EQ(box->windowTitle(), "Dateifehler");
        EXPECT_EQ(box->text(), "Startdaten können nicht gesichert werden.\n<b>zwei</b>");
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        EXPECT_EQ(box->icon(), fall.icon);
        QStringList beschriftungen;
        // Qt marks a keyboard shortcut with '&' inside the caption, so it is removed first: "&Ja"
        // would otherwise not equal "Ja".
        for (QAbstractButton* k : box->buttons()) beschriftungen << k->text().remove(QLatin1Char('&'));
        beschriftungen.sort();
        QStringList erwartet = fall.beschriftungen;
        // Both lists are sorted because the button box decides the order itself; Ja, Nein,
        // Abbrechen is compared as Abbrechen, Ja, Nein.
        erwartet.sort();
        EXPECT_EQ(beschriftungen, erwartet);
    }
}

// AntwortAuf turns the pressed button into the core's answer. For -1, which is no button, the
// offered set decides: Abbrechen where it exists, else Nein, else Ok.
TEST(Meldungsboxen, Antworten) {
    struct Fall {
        int knopf;
        Knoepfe knoepfe;
        Antwort antwort;
    };
    const Fall faelle[] = {
        {QMessageBox::Ok, Knoepfe::Ok, Antwort::Ok},
        {QMessageBox::Yes, Knoepfe::JaNein, Antwort::Ja},
        {QMessageBox::No, Knoepfe::JaNein, Antwort::Nein},
        {QMessageBox::Cancel, Knoepfe::OkAbbrechen, Antwort::Abbrechen},
        // Closed without a button: the refusing answer.
        {-1, Knoepfe::Ok, Antwort::Ok},
        {-1, Knoepfe::JaNein, Antwort::Nein},
        {-1, Knoepfe::JaNeinAbbrechen, Antwort::Abbrechen},
        {-1, Knoepfe::OkAbbrechen, Antwort::Abbrechen},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.knopf);
        EXPECT_EQ(Meldungsboxen::AntwortAuf(fall.knopf, fall.knoepfe), fall.antwort);
    }
}

namespace {

// Runs one message through the console form with the given input; returns
// the answer and what was written.
std::pair<Antwort, std::string> Konsole(const std::string& eingabe, Knoepfe knoepfe) {
    // A temporary file takes the output, so that it can be read back as text; it vanishes when
    // closed.
    std::FILE* aus = std::tmpfile();
    std::size_t gelesen = 0;
    // The reader hands out one line per call without its line break, and nullopt once the input is
    // used up. Its position lives outside the lambda, so it survives between calls. With
    // "vielleicht\nja\n" the position goes from 0 to 11 and then to 14, the length, and a third
    // call would get nullopt.
    Konsolenmeldungen meldungen(aus, [&]() -> std::optional<std::string> {
        if (gelesen >= eingabe.size()) return std::nullopt;
        const auto ende = eingabe.find('\n', gelesen);
        std::string zeile = eingabe.substr(gelesen, ende - gelesen);
        // A last line without a line break needs its own case: npos + 1 wraps to 0, and the reader
        // would start again from the beginning.
        gelesen = ende == std::string::npos ? eingabe.size() : ende + 1;
        return zeile;
    });
    const Antwort antwort =
        meldungen.Zeigen("Wollen Sie die Simulation wirklich beenden?", "Frage", Symbol::Frage, knoepfe);
    // Going back to the start is required between writing and reading the same stream; it also
    // flushes what was written.
    std::rewind(aus);
    std::string text;
    char puffer[256];
    while (std::fgets(puffer, sizeof puffer, aus)) text += puffer;
    std::fclose(aus);
    return {antwort, text};
}

}  // namespace

// The whole output is compared, which also fixes how often the prompt appears: once, even when an
// unknown line is skipped. With OK alone there is no prompt, and the waiting "Nein" does not
// affect the answer.
TEST(Konsolenmeldungen, FragenUndAntworten) {
    struct Fall {
        const char* name;
        std::string eingabe;
        Knoepfe knoepfe;
        Antwort antwort;
        std::string ausgabe;
    };
    const std::string frage = "Frage: Wollen Sie die Simulation wirklich beenden?\n";
    const Fall faelle[] = {
        {"yes", "Ja\n", Knoepfe::JaNein, Antwort::Ja, frage + "Antwort (Ja/Nein):\n"},
        {"any case, blanks", "  nEIN \n", Knoepfe::JaNein, Antwort::Nein, frage + "Antwort (Ja/Nein):\n"},
        {"unknown lines are passed over", "vielleicht\nja\n", Knoepfe::JaNein, Antwort::Ja,
         frage + "Antwort (Ja/Nein):\n"},
        {"end of input refuses", "", Knoepfe::JaNeinAbbrechen, Antwort::Abbrechen,
         frage + "Antwort (Ja/Nein/Abbrechen):\n"},
        {"OK alone waits for nothing", "Nein\n", Knoepfe::Ok, Antwort::Ok, frage},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const auto [antwort, ausgabe] = Konsole(fall.eingabe, fall.knoepfe);
        EXPECT_EQ(antwort, fall.antwort);
        EXPECT_EQ(ausgabe, fall.ausgabe);
    }
}

// A message that quotes text from outside reaches the console with its
// control characters escaped and its lines kept.
TEST(Konsolenmeldungen, SteuerzeichenMaskiert) {
    std::FILE* aus = std::tmpfile();
    // A message with only OK asks nothing, so a reader at the end of its input is enough.
    Konsolenmeldungen meldungen(aus, []() -> std::optional<std::string> { return std::nullopt; });
    meldungen.Zeigen("Zeile 2, Preis: '\x1b[2J\x07'\nzweite Zeile", "Fehler", Symbol::Fehler, Knoepfe::Ok);
    std::rewind(aus);
    std::string text;
    char puffer[256];
    while (std::fgets(puffer, sizeof puffer, aus)) text += puffer;
    std::fclose(aus);
    // The doubled backslash stands for one in the output: the single escape byte becomes the four
    // characters \x1B, with capital hex digits, while the line break stays a real one.
    EXPECT_EQ(text, "Fehler: Zeile 2, Preis: '\\x1B[2J\\x07'\nzweite Zeile\n");
}
