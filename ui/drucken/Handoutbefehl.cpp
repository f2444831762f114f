// The desktop program's handout command.
#include "Handoutbefehl.h"

namespace {

std::string Namensliste(const std::vector<std::filesystem::path>& dateien) {
    std::string liste;
    // The break comes before each name, so the list can follow the colon of a message directly.
    for (const auto& d : dateien) liste += "\n" + d.filename().string();
    return liste;
}

}  // namespace

void BerichteAlsPdf(Meldungen& meldungen, Ordnerwahl& wahl, QWidget* eltern, const std::filesystem::path& vorschlag,
                    const Handoutangaben& angaben, Handoutquelle& quelle) {
    const std::optional<std::filesystem::path> ordner = wahl.Waehlen(eltern, vorschlag);
    if (!ordner) return;
    Handoutergebnis ergebnis = HandoutSchreiben(*ordner, angaben, quelle, false);
    // Only a failure that names existing files leads to the question; one with Vorhanden empty
    // goes straight to the error message below.
    if (!ergebnis.Erfolg && !ergebnis.Vorhanden.empty()) {
        const Antwort antwort =
            meldungen.Zeigen("Im Ordner " + ordner->string() + " gibt es schon:" + Namensliste(ergebnis.Vorhanden) +
                                 "\n\nSollen diese Dateien ersetzt werden?",
                             "Frage", Symbol::Frage, Knoepfe::JaNein);
        // Any answer but Ja ends the command silently, before the second call, which passes true.
        if (antwort != Antwort::Ja) return;
        ergebnis = HandoutSchreiben(*ordner, angaben, quelle, true);
    }
    // Judges whichever attempt ran last, so a failure after Ja is reported here too and the
    // question is not asked again.
    if (!ergebnis.Erfolg) {
        meldungen.Zeigen(ergebnis.Text, "Dateifehler", Symbol::Fehler);
        return;
    }
    meldungen.Zeigen(
        "Die Berichte stehen jetzt im Ordner " + ordner->string() + ":" + Namensliste(ergebnis.Geschrieben),
        "Information", Symbol::Information);
}
