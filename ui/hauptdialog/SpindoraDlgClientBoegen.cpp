// The main dialog's sheet commands: "&Entscheidungsbögen schreiben..." (a
// sheet per team into a folder, as xlsx, ods or CSV) and "Bögen &einlesen..." (the teams' sheets
// taken in), with the checks and messages of the command line's sheet and
// import.
#include <string>
#include <vector>

#include "SpindoraDlgClient.h"
#include "spiel/Bogendatei.h"

namespace {

std::string Satzanfang(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

}  // namespace

void SpindoraDlgClient::BoegenSchreiben() {
    const std::optional<Bogenziel> ziel =
        Bogendialog->Ziel(this, spiel_->Ordner() / spiel_->Bogendateiname(0, Tabellenformat::Xlsx));
    if (!ziel) return;
    const std::filesystem::path& ordner = ziel->Ordner;
    // Files of these names already there are replaced only when the user says so.
    bool ersetzen = false;
    std::string vorhanden;
    for (int u = 0; u < spiel_->AnzahlUnternehmen(); ++u) {
        const std::string name = spiel_->Bogendateiname(u, ziel->Format);
        std::error_code fehler;
        if (std::filesystem::exists(ordner / name, fehler)) vorhanden += "\n" + name;
    }
    if (!vorhanden.empty()) {
        if (meldungen_.Zeigen("Im Ordner '" + ordner.string() + "' gibt es schon:" + vorhanden + "\n\nErsetzen?",
                              "Frage", Symbol::Frage, Knoepfe::JaNein) != Antwort::Ja)
            return;
        ersetzen = true;
    }
    const Wertergebnis<std::vector<std::filesystem::path>> geschrieben =
        spiel_->TeamboegenSchreiben(ordner, ziel->Format, ersetzen);
    if (!geschrieben) {
        meldungen_.Zeigen("Die Entscheidungsbögen können nicht geschrieben werden: " + geschrieben.Text + ".",
                          "Dateifehler", Symbol::Fehler);
        return;
    }
    std::string liste;
    for (const std::filesystem::path& d : geschrieben.Wert()) liste += "\n" + d.filename().string();
    meldungen_.Zeigen("Die Entscheidungsbögen der Periode " + std::to_string(spiel_->AktuellePeriode()) +
                          " stehen im Ordner '" + ordner.string() + "':" + liste,
                      "Information", Symbol::Information);
}

void SpindoraDlgClient::BoegenEinlesen() {
    const std::vector<std::filesystem::path> dateien = Bogendialog->Dateien(this, spiel_->Ordner());
    if (dateien.empty()) return;
    // Every file is read before the game is touched.
    std::vector<Spiel::Eingelesenerbogen> boegen;
    for (const std::filesystem::path& d : dateien) {
        Wertergebnis<Entscheidungsbogen> gelesen = BogendateiLesen(d);
        if (!gelesen) return Melden(gelesen);
        boegen.push_back({d.filename().string(), std::move(gelesen).Wert()});
    }
    // A sheet of another period or course is taken only when the user says so.
    bool fremde = false;
    for (const Spiel::Eingelesenerbogen& b : boegen)
        if (const Erlaubnis passt = spiel_->BogenPasst(b.Bogen); !passt) {
            if (meldungen_.Zeigen(b.Name + ": " + Satzanfang(passt.Text) + ".\n\nTrotzdem übernehmen?", "Frage",
                                  Symbol::Frage, Knoepfe::JaNein) != Antwort::Ja)
                return;
            fremde = true;
        }
    const Wertergebnis<Spiel::Bogenuebernahme> uebernommen = spiel_->BogenUebernehmen(boegen, fremde);
    if (!uebernommen) return Melden(uebernommen);
    std::string text = uebernommen.Wert().Text();
    if (!uebernommen.Wert().Hinweise.empty()) {
        text += "\n\nAußerhalb des Üblichen, doch übernommen:";
        for (const std::string& w : uebernommen.Wert().Hinweise) text += "\n" + w;
    }
    meldungen_.Zeigen(text, "Information", Symbol::Information);
    ZustandZeigen();
}
