// The desktop program's handout command.
#include "Handoutbefehl.h"

#include <QFileDialog>

namespace {

std::string Namensliste(const std::vector<std::filesystem::path>& dateien) {
    std::string liste;
    for (const auto& d : dateien) liste += "\n" + d.filename().string();
    return liste;
}

}  // namespace

std::optional<std::filesystem::path> QtOrdnerwahl::Waehlen(QWidget* eltern, const std::filesystem::path& vorschlag) {
    const QString ordner = QFileDialog::getExistingDirectory(eltern, QStringLiteral("Berichte als PDF speichern"),
                                                             QString::fromStdString(vorschlag.string()));
    if (ordner.isEmpty()) return std::nullopt;
    return std::filesystem::path(ordner.toStdString());
}

void BerichteAlsPdf(Meldungen& meldungen, Ordnerwahl& wahl, QWidget* eltern, const std::filesystem::path& vorschlag,
                    const Handoutangaben& angaben, Handoutquelle& quelle) {
    const std::optional<std::filesystem::path> ordner = wahl.Waehlen(eltern, vorschlag);
    if (!ordner) return;
    Handoutergebnis ergebnis = HandoutSchreiben(*ordner, angaben, quelle, false);
    if (!ergebnis.Erfolg && !ergebnis.Vorhanden.empty()) {
        const Antwort antwort =
            meldungen.Zeigen("Im Ordner " + ordner->string() + " gibt es schon:" + Namensliste(ergebnis.Vorhanden) +
                                 "\n\nSollen diese Dateien ersetzt werden?",
                             "Frage", Symbol::Frage, Knoepfe::JaNein);
        if (antwort != Antwort::Ja) return;
        ergebnis = HandoutSchreiben(*ordner, angaben, quelle, true);
    }
    if (!ergebnis.Erfolg) {
        meldungen.Zeigen(ergebnis.Text, "Dateifehler", Symbol::Fehler);
        return;
    }
    meldungen.Zeigen(
        "Die Berichte stehen jetzt im Ordner " + ordner->string() + ":" + Namensliste(ergebnis.Geschrieben),
        "Information", Symbol::Information);
}
