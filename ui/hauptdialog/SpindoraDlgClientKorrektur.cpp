// The main dialog's corrections: "Frühere Periode &korrigieren..." and "Was
// wäre &wenn...": the closed period and whose inputs, the input dialog of
// that period with its values, the list of what changes, then the correction
// saved, or a corrected copy of the game in another folder, opened beside
// this one if the game leader wants.
#include <QCoreApplication>
#include <QProcess>
#include <optional>
#include <string>
#include <vector>

#include "Befehle.h"
#include "Eingabetexte.h"
#include "SpindoraDlgClient.h"
#include "model/Meldungen.h"
#include "ui/eingabe/SLParErtUndAufDlg.h"
#include "ui/eingabe/SLParameterDlg.h"
#include "ui/eingabe/UNParameterDlg.h"
#include "ui/korrektur/KorrekturlisteDlg.h"
#include "ui/korrektur/KorrekturwahlDlg.h"
#include "ui/nachbesprechung/Nachbesprechungsfenster.h"

namespace {

// The texts the game leader changed: a value left as the dialog showed it
// stays as stored (the dialog shows three digits, the record may hold more).
void Geaenderte(const Feldtexte& vorher, const Feldtexte& nachher, std::vector<Texteingabe>& eingaben) {
    for (const Feldtext& t : nachher) {
        const std::string* alt = TextVon(vorher, t.Feld);
        if (!alt || *alt != t.Text) eingaben.push_back({t.Feld, t.Text});
    }
}

}  // namespace

bool SpindoraDlgClient::Korrigierbar() const {
    const int p = spiel_->PeriodeAnDerReihe();
    for (int k = 0; k < std::min(p, 7); ++k)
        if (spiel_->DarfKorrigieren(k)) return true;
    return false;
}

std::optional<std::vector<Texteingabe>> SpindoraDlgClient::Korrekturwerte(int k, int u) {
    const Spiel& spiel = *spiel_;
    std::vector<Texteingabe> eingaben;
    if (u >= 0) {
        UNParameterDlg dialog(this);
        dialog.PeriodeZeigen(k);
        dialog.UnternehmenZeigen(u + 1);
        const Feldtexte vorher =
            Texte(dialog, [&](const Eingabefeld& f) { return spiel.UNAnzeigetextDerPeriode(k, u, f); });
        dialog.TexteFuellen(vorher);
        OkPruefen(dialog, false);
        if (Modallauf(dialog) != QDialog::Accepted) return std::nullopt;
        Geaenderte(vorher, dialog.Texte(), eingaben);
        return eingaben;
    }
    SLParameterDlg dialog(this);
    dialog.PeriodeZeigen(k);
    const auto anzeige = [&](const Eingabefeld& f) { return spiel.SLAnzeigetextDerPeriode(k, f); };
    const Feldtexte vorher = Texte(dialog, anzeige);
    dialog.TexteFuellen(vorher);
    // The extraordinary items belong to the same correction: their dialog
    // keeps what it was given until the correction is made or left.
    std::optional<Feldtexte> ao;
    Feldtexte aoVorher;
    connect(&dialog, &SLParameterDlg::ErtraegeUndAufwendungen, this, [&] {
        SLParErtUndAufDlg erganzung(this);
        erganzung.NurTeilnehmende(spiel.AnzahlUnternehmen());
        erganzung.PeriodeZeigen(k);
        aoVorher = Texte(erganzung, anzeige);
        erganzung.TexteFuellen(ao ? *ao : aoVorher);
        OkPruefen(erganzung, true);
        if (Modallauf(erganzung) == QDialog::Accepted) ao = erganzung.Texte();
    });
    OkPruefen(dialog, true);
    if (Modallauf(dialog) != QDialog::Accepted) return std::nullopt;
    Geaenderte(vorher, dialog.Texte(), eingaben);
    if (ao) Geaenderte(aoVorher, *ao, eingaben);
    return eingaben;
}

void SpindoraDlgClient::Korrigieren(bool kopie) {
    const QString titel = kopie ? QStringLiteral("Was wäre wenn") : QStringLiteral("Frühere Periode korrigieren");
    KorrekturwahlDlg wahl(this, titel, std::min(spiel_->PeriodeAnDerReihe(), 7), spiel_->AnzahlUnternehmen());
    if (Modallauf(wahl) != QDialog::Accepted) return;
    Korrektur korrektur;
    korrektur.Periode = wahl.Periode();
    korrektur.Unternehmen = wahl.Unternehmen();
    if (Erlaubnis e = spiel_->DarfKorrigieren(korrektur.Periode); !e) return Melden(e);
    std::optional<std::vector<Texteingabe>> werte = Korrekturwerte(korrektur.Periode, korrektur.Unternehmen);
    if (!werte) return;
    korrektur.Eingaben = std::move(*werte);

    const Wertergebnis<Korrekturbericht> vorschau = spiel_->Korrigieren(korrektur, true);
    if (!vorschau) return Melden(vorschau);
    if (vorschau.Wert().AendertNichts()) {
        meldungen_.Zeigen(Korrekturtext(vorschau.Wert()), "Information", Symbol::Information);
        return;
    }
    KorrekturlisteDlg liste(this, titel, Korrekturtext(vorschau.Wert()),
                            kopie ? QStringLiteral("&Kopie anlegen...") : QStringLiteral("Korrektur &übernehmen"));
    if (Modallauf(liste) != QDialog::Accepted) return;
    if (kopie) return KopieAnlegen(korrektur);

    const Wertergebnis<Korrekturbericht> r = spiel_->Korrigieren(korrektur);
    if (!r) return Melden(r);
    // The windows open show figures that have changed: the next "Anzeigen..."
    // builds them again, the next "Nachbesprechung..." reads the debrief's
    // again (with the branch chosen).
    berichtsfenster_.AlleSchliessen();
    if (nachbesprechung_) nachbesprechung_->close();
    const Korrekturbericht& b = r.Wert();
    std::string text = "Die Periode " + std::to_string(b.Periode) +
                       (b.LetztePeriode > b.Periode ? " und die folgenden sind" : " ist") + " neu berechnet.";
    if (!b.Sicherung.empty())
        text += "\nDer Stand davor liegt in " + std::string(Sicherungsordner) + "/" + b.Sicherung +
                " (zurückzuholen mit: spindora-cli restore " + b.Sicherung + ").";
    meldungen_.Zeigen(text, "Information", Symbol::Information);
}

void SpindoraDlgClient::KopieAnlegen(const Korrektur& korrektur) {
    const std::filesystem::path vorschlag = spiel_->Ordner().string() + "-was-waere-wenn";
    const std::optional<std::filesystem::path> ziel = Ordnerdialog->Waehlen(this, vorschlag);
    if (!ziel) return;
    // A folder the copy may not go into is said before a game found there is.
    if (Erlaubnis e = spiel_->DarfKopierenNach(*ziel); !e) return Melden(e);
    bool ersetzen = false;
    if (const std::optional<::Spielstand> dort = Spiel::Vorgefunden(*ziel)) {
        const std::string frage = "Im Ordner '" + ziel->string() + "' liegt schon ein Spiel (" + Standtext(*dort) +
                                  ").\n\nDie Kopie ersetzt es; das Spiel dort wird vorher unter '" + Sicherungsordner +
                                  "/vor-Neubeginn' aufbewahrt.\n\nErsetzen?";
        if (meldungen_.Zeigen(frage, "Frage", Symbol::Frage, Knoepfe::JaNein) != Antwort::Ja) return;
        ersetzen = true;
    }
    const Wertergebnis<Korrekturbericht> r = spiel_->WasWaereWenn(korrektur, *ziel, ersetzen, "spindora");
    if (!r) return Melden(r);
    const std::string frage = "Die Kopie mit der Korrektur liegt in '" + ziel->string() +
                              "'; dieses Spiel bleibt, wie es war.\n\nDie Kopie in einem zweiten Fenster öffnen?";
    if (meldungen_.Zeigen(frage, "Frage", Symbol::Frage, Knoepfe::JaNein) == Antwort::Ja)
        KopieOeffnen(QString::fromStdString(ziel->string()));
}

void SpindoraDlgClient::ProgrammAufOrdner(const QString& ordner) {
    if (!QProcess::startDetached(QCoreApplication::applicationFilePath(), {ordner}))
        meldungen_.Zeigen(Satz("das Programm lässt sich für den Ordner '" + ordner.toStdString() +
                               "' nicht noch einmal starten; es öffnet ihn mit spindora " + ordner.toStdString()),
                          "Information", Symbol::Information);
}
