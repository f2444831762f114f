// Reading XML with expat.
#include "spiel/Xmlleser.h"

#include <expat.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <type_traits>

namespace {

// Connects expat's C callbacks to an Xmlereignisse reader. XmlLesen creates the parser and passes
// a Lauf as user data; the callbacks recover it, strip namespace prefixes and forward each event.
// After each forwarded event they check Abbruch and stop the parser if it is set. XmlLesen then
// works out from the Lauf and the reader why parsing ended.
std::string_view Ortsname(const char* name) {
    const char* doppelpunkt = std::strrchr(name, ':');
    return doppelpunkt ? std::string_view(doppelpunkt + 1) : std::string_view(name);
}

struct Lauf {
    XML_Parser Parser;
    Xmlereignisse& Ereignisse;
    bool Doctype = false;
};

// XML_FALSE makes the stop final: XML_Parse reports an error, which ends the loop in XmlLesen.
void Beenden(Lauf& lauf) { XML_StopParser(lauf.Parser, XML_FALSE); }

void XMLCALL Anfang(void* daten, const XML_Char* name, const XML_Char** attribute) {
    auto& lauf = *static_cast<Lauf*>(daten);
    lauf.Ereignisse.Anfang(Ortsname(name), attribute);
    if (lauf.Ereignisse.Abbruch) Beenden(lauf);
}

void XMLCALL Ende(void* daten, const XML_Char* name) {
    auto& lauf = *static_cast<Lauf*>(daten);
    lauf.Ereignisse.Ende(Ortsname(name));
    if (lauf.Ereignisse.Abbruch) Beenden(lauf);
}

void XMLCALL Zeichen(void* daten, const XML_Char* text, int laenge) {
    auto& lauf = *static_cast<Lauf*>(daten);
    lauf.Ereignisse.Text(std::string_view(text, static_cast<std::size_t>(laenge)));
    if (lauf.Ereignisse.Abbruch) Beenden(lauf);
}

void XMLCALL Doctype(void* daten, const XML_Char*, const XML_Char*, const XML_Char*, int) {
    auto& lauf = *static_cast<Lauf*>(daten);
    lauf.Doctype = true;
    Beenden(lauf);
}

struct ParserFreigeben {
    void operator()(XML_Parser p) const { XML_ParserFree(p); }
};

}  // namespace

const char* Attribut(Xmlattribute attribute, std::string_view name) {
    // Names stand at even positions with their values behind them, hence the step of two. A null
    // list counts as empty.
    for (std::size_t i = 0; attribute && attribute[i]; i += 2)
        if (Ortsname(attribute[i]) == name) return attribute[i + 1];
    return nullptr;
}

Ergebnis XmlLesen(std::string_view xml, std::string_view was, Xmlereignisse& ereignisse) {
    // The encoding given here overrides the one a document declares.
    std::unique_ptr<std::remove_pointer_t<XML_Parser>, ParserFreigeben> parser(XML_ParserCreate("UTF-8"));
    if (!parser) return Ergebnis::Abgelehnt(std::string(was) + " lässt sich nicht lesen");
    Lauf lauf{parser.get(), ereignisse};
    XML_SetUserData(parser.get(), &lauf);
    XML_SetElementHandler(parser.get(), Anfang, Ende);
    XML_SetCharacterDataHandler(parser.get(), Zeichen);
    XML_SetStartDoctypeDeclHandler(parser.get(), Doctype);
    // Fed in pieces an int can count.
    bool gut = true;
    // An empty document still gets one final call with length 0, so expat reports it as malformed.
    // 2.5 MiB go in as 1, 1 and 0.5 MiB, the last marked final.
    for (std::size_t von = 0; gut;) {
        const std::size_t stueck = std::min<std::size_t>(xml.size() - von, 1u << 20);
        const bool letztes = von + stueck == xml.size();
        gut = XML_Parse(parser.get(), xml.data() + von, static_cast<int>(stueck), letztes) == XML_STATUS_OK;
        von += stueck;
        if (letztes) break;
    }
    // A stop by a callback also leaves gut false, so the reader's result and the document type are
    // checked before the syntax error.
    if (ereignisse.Abbruch) return *ereignisse.Abbruch;
    if (lauf.Doctype)
        return Ergebnis::Abgelehnt(std::string(was) +
                                   " enthält eine Dokumenttyp-Deklaration, die keine Tabellendatei hat");
    if (!gut)
        return Ergebnis::Abgelehnt(std::string(was) + " ist kein wohlgeformtes XML (Zeile " +
                                   std::to_string(XML_GetCurrentLineNumber(parser.get())) + ": " +
                                   XML_ErrorString(XML_GetErrorCode(parser.get())) + ")");
    return Ergebnis::Ok();
}
