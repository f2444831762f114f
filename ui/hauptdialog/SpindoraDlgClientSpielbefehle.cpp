// The main dialog's game commands: start a new or continued simulation with
// the progress window, the input dialogs on the selected period and company,
// the selection, and the controls as the game's state allows them.
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <string>
#include <vector>

#include "Befehle.h"
#include "Berichtszeilen.h"
#include "Eingabetexte.h"
#include "SpindoraDlgClient.h"
#include "TGaugeDlg.h"
#include "model/Meldungen.h"
#include "ui/abgabe/AbgabeDlg.h"
#include "ui/anwendung/Simulationsordner.h"
#include "ui/eingabe/EinrichtenDlg.h"
#include "ui/eingabe/SLParErtUndAufDlg.h"
#include "ui/eingabe/SLParameterDlg.h"
#include "ui/eingabe/UNParameterDlg.h"
#include "ui/gemeinsam/Tabgruppe.h"
#include "ui/nachbesprechung/Nachbesprechungsfenster.h"

namespace {

// Asked before a new simulation replaces the game in its folder.
std::string ErsetzenFrage(const Spiel::VorhandenesSpiel& vorhanden) {
    return Satz(vorhanden.Beschreibung) + "\n\nDie neue Simulation ersetzt es; das alte Spiel wird vorher unter '" +
           Sicherungsordner + "/" + vorhanden.Sicherung +
           "' im Ordner aufbewahrt (zurückzuholen mit: spindora-cli restore " + vorhanden.Sicherung +
           ").\n\nNeue Simulation beginnen?";
}

// A refusal's reason as a sentence of its own for a tooltip; empty where
// nothing is refused.
QString Hinweis(const Erlaubnis& erlaubnis) {
    if (erlaubnis) return {};
    QString text = QString::fromStdString(erlaubnis.Text);
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return text + QLatin1Char('.');
}

// Takes the folder, put right first: a step an interruption left is finished
// (or discarded). What cannot be put right is said; a damaged change record
// is set aside when the game leader says so, after which the game opens as
// its files stand. Whether the folder is taken and in order.
bool OrdnerInOrdnung(Spiel& spiel, Meldungen& meldungen) {
    const Ergebnis genommen = spiel.OrdnerSperren(Ordnernutzung::Aendern, "spindora");
    if (genommen || genommen.SchonGemeldet) return static_cast<bool>(genommen);
    if (!spiel.SatzBeschaedigt()) {
        genommen.Zeigen(meldungen);
        return false;
    }
    if (meldungen.Zeigen(genommen.Text +
                             "\n\nDie Dateien des Spiels sind unverändert. Soll der Änderungssatz beiseitegelegt "
                             "werden? Er bleibt als aenderungssatz-beschaedigt.txt im Ordner erhalten, und das Spiel "
                             "öffnet sich so, wie seine Dateien es beschreiben.",
                         "Frage", Symbol::Frage, Knoepfe::JaNein) != Antwort::Ja)
        return false;
    return static_cast<bool>(spiel.SatzBeiseitelegen().Zeigen(meldungen));
}

}  // namespace

void SpindoraDlgClient::Melden(const Ergebnis& ergebnis) {
    // A failure the game showed itself has nothing to add.
    if (ergebnis || ergebnis.SchonGemeldet) return;
    meldungen_.Zeigen(Satz(ergebnis.Text), "Information", Symbol::Information);
}

void SpindoraDlgClient::OrdnerWechseln(const QString& ordner) {
    if (ordner == ordner_) return;
    ordner_ = ordner;
    // The debrief window refers to the game it was made for.
    delete nachbesprechung_;
    nachbesprechung_ = nullptr;
    spiel_ = std::make_unique<Spiel>(ordner_.toStdString(), meldungen_);
}

void SpindoraDlgClient::Starten() {
    EinrichtenDlg einrichten(this, meldungen_, ordner_);
    const int ergebnis = Modallauf(einrichten);
    if (ergebnis != EinrichtenDlg::Neu && ergebnis != EinrichtenDlg::Fortsetzung) return;
    OrdnerWechseln(einrichten.Ordner());
    if (Beginnen(einrichten)) OrdnerMerken(ordner_);
}

bool SpindoraDlgClient::Beginnen(const EinrichtenDlg& einrichten) {
    const bool neu = einrichten.result() == EinrichtenDlg::Neu;
    // A new simulation may begin in a folder that is not there yet.
    if (neu && !QDir().mkpath(ordner_)) {
        meldungen_.Zeigen("Der Ordner '" + ordner_.toStdString() + "' kann nicht angelegt werden.", "Dateifehler",
                          Symbol::Fehler);
        return false;
    }
    // The folder is this program's from now on: the command line, or another
    // desktop program, would spoil its files. A folder that is not there
    // holds nothing to continue, and the continuation says so.
    if (QDir(ordner_).exists() && !OrdnerInOrdnung(*spiel_, meldungen_)) {
        spiel_->OrdnerFreigeben();
        return false;
    }
    const bool laeuft = Anfangen(neu, einrichten);
    if (!laeuft) spiel_->OrdnerFreigeben();
    return laeuft;
}

bool SpindoraDlgClient::Anfangen(bool neu, const EinrichtenDlg& einrichten) {
    Startangaben angaben;
    if (neu) {
        angaben.AnzahlUnternehmen = einrichten.AnzahlUnternehmen();
        angaben.Dozent = einrichten.Dozent().toStdString();
        angaben.Veranstaltungsort = einrichten.Veranstaltungsort().toStdString();
        angaben.AusgangsloesungBeibehalten = einrichten.Beibehalten();
        // The game found in the folder goes only when the game leader says
        // so; it is kept among the backups.
        if (const auto vorhanden = spiel_->ZuErsetzendesSpiel()) {
            if (meldungen_.Zeigen(ErsetzenFrage(*vorhanden), "Frage", Symbol::Frage, Knoepfe::JaNein) != Antwort::Ja)
                return false;
            angaben.VorhandenesSpielErsetzen = true;
        }
    }

    // The user's input waits until the slots exist.
    const Ergebnis ergebnis = MitFortschritt(this, [&](const Fortschritt& zeigen) {
        return neu ? spiel_->Neu(angaben, zeigen) : spiel_->Fortsetzen(zeigen);
    });
    Melden(ergebnis);
    return spiel_->AktuellePhase() != Phase::KeineSimulation;
}

void SpindoraDlgClient::AuswahlLesen() {
    int periode = -1;
    int unternehmen = -1;
    for (int k = 0; k < befehl::Periodenknoepfe; ++k)
        if (Steuerelement(befehl::Periodenknopf(k))->isChecked()) periode = k;
    for (int i = 0; i < HoechstzahlUnternehmen; ++i)
        if (Steuerelement(befehl::Unternehmensknopf(i))->isChecked()) unternehmen = i;
    Melden(spiel_->AuswahlLesen(periode, unternehmen));
}

void SpindoraDlgClient::OkPruefen(PlanorParDialog& dialog, bool spielleitung, std::function<Ergebnis()> weitere) {
    dialog.OkPruefen([this, spielleitung, weitere](const Feldtexte& texte) {
        if (weitere)
            if (const Ergebnis e = weitere(); !e) {
                Melden(e);
                return false;
            }
        const std::vector<Texteingabe> eingaben = Eingaben(texte);
        const Wertergebnis<std::vector<Zuweisung>> gelesen =
            spielleitung ? SLZuweisungenLesen(eingaben) : UNZuweisungenLesen(eingaben);
        if (!gelesen) {
            Melden(gelesen);
            return false;
        }
        const Warnungen warnungen = Plausibilitaetswarnungen(gelesen.Wert());
        if (warnungen.empty()) return true;
        std::string text = warnungen.size() == 1 ? "Ein Wert liegt außerhalb des Üblichen:\n"
                                                 : "Einige Werte liegen außerhalb des Üblichen:\n";
        for (const std::string& w : warnungen) text += "\n" + Satz(w);
        text += "\n\nSo übernehmen?";
        return meldungen_.Zeigen(text, "Frage", Symbol::Frage, Knoepfe::JaNein) == Antwort::Ja;
    });
}

bool SpindoraDlgClient::EingabenAbfragen(PlanorParDialog& dialog, bool spielleitung,
                                         std::function<Ergebnis()> weitere) {
    // Inputs the game takes none of now are shown all the same, read-only:
    // those of a later period selected out of turn, and those of period 6
    // once the game is finished.
    if (!spiel_->DarfEingeben()) dialog.NurAnsehen();
    else OkPruefen(dialog, spielleitung, std::move(weitere));
    return Modallauf(dialog) == QDialog::Accepted && !dialog.NurAngesehen();
}

void SpindoraDlgClient::Spielleitungsdaten() {
    SLParameterDlg dialog(this);
    const Spiel& spiel = *spiel_;
    dialog.PeriodeZeigen(spiel.SLParameter(spiel.GezeigtePeriode()).GetPeriode());
    dialog.TexteFuellen(Texte(dialog, [&](const Eingabefeld& f) { return spiel.SLAnzeigetext(f); }));
    connect(&dialog, &SLParameterDlg::ErtraegeUndAufwendungen, this, &SpindoraDlgClient::ErtraegeUndAufwendungen);
    if (!EingabenAbfragen(dialog, true)) return;
    Melden(spiel_->SLEingabenSetzen(Eingaben(dialog.Texte())));
}

void SpindoraDlgClient::ErtraegeUndAufwendungen() {
    // Stored at its own OK, whatever becomes of the dialog it was opened from.
    SLParErtUndAufDlg dialog(this);
    const Spiel& spiel = *spiel_;
    dialog.NurTeilnehmende(spiel.AnzahlUnternehmen());
    dialog.PeriodeZeigen(spiel.SLParameter(spiel.GezeigtePeriode()).GetPeriode());
    dialog.TexteFuellen(Texte(dialog, [&](const Eingabefeld& f) { return spiel.SLAnzeigetext(f); }));
    if (!EingabenAbfragen(dialog, true)) return;
    Melden(spiel_->SLEingabenSetzen(Eingaben(dialog.Texte())));
    ZustandZeigen();
}

void SpindoraDlgClient::Unternehmensdaten() {
    UNParameterDlg dialog(this);
    const Spiel& spiel = *spiel_;
    const int i = spiel.AktuellesUnternehmen();
    const TUNParameter& un = spiel.UNParameter(spiel.GezeigtePeriode(), i);
    dialog.PeriodeZeigen(un.GetPeriode());
    dialog.UnternehmenZeigen(un.Unternehmen + 1);
    dialog.TexteFuellen(Texte(dialog, [&](const Eingabefeld& f) { return spiel.UNAnzeigetext(i, f); }));
    const std::string team = spiel.Teamname(i);
    dialog.TeamZeigen(team);
    const auto teamPruefen = [&dialog, i]() -> Ergebnis {
        if (dialog.Team().find_first_not_of(' ') == std::string::npos) return {};
        return TeamnamePruefen(i + 1, dialog.Team());
    };
    if (!EingabenAbfragen(dialog, false, teamPruefen)) return;
    Melden(spiel_->UNEingabenSetzen(i, Eingaben(dialog.Texte())));
    // The name is the game's, not a decision: it is kept at once.
    if (Wertergebnis<std::string> neu = TeamnamePruefen(i + 1, dialog.Team()); (neu ? neu.Wert() : "") != team)
        Melden(spiel_->TeamnamenSetzen(std::vector<std::pair<int, std::string>>{{i + 1, neu ? neu.Wert() : ""}}));
}

void SpindoraDlgClient::ZustandZeigen() {
    const Selbstaenderung selbst(*this);
    const Spiel& spiel = *spiel_;
    const bool laeuft = spiel.AktuellePhase() != Phase::KeineSimulation;
    auto setzen = [this](int id, bool an) { Steuerelement(id)->setEnabled(an); };
    // Before a simulation only the start and the end; the checks stay as the
    // dialog was created.
    for (auto& [id, element] : steuerelemente_) element->setEnabled(laeuft);
    setzen(befehl::Ende, true);
    setzen(befehl::Start, static_cast<bool>(spiel.DarfStarten()));
    if (!laeuft) return;

    setzen(befehl::Speichern, spiel.Geaendert() && spiel.DarfSpeichern());
    // The inputs can always be looked at; where the game takes none now (the
    // game finished, a later period selected) the dialogs show them
    // read-only, and the buttons say why.
    const Erlaubnis eingeben = spiel.DarfEingeben();
    for (int id : {befehl::Spielleitungsdaten, befehl::Unternehmensdaten})
        Steuerelement(id)->setToolTip(eingeben ? QString() : QStringLiteral("Nur zum Ansehen: ") + Hinweis(eingeben));
    const Erlaubnis berechnen = spiel.DarfBerechnen();
    const Erlaubnis abschliessen = spiel.DarfAbschliessen();
    setzen(befehl::Berechnen, static_cast<bool>(berechnen));
    setzen(befehl::Abschliessen, static_cast<bool>(abschliessen));
    // A disabled command says why.
    Steuerelement(befehl::Berechnen)->setToolTip(Hinweis(berechnen));
    Steuerelement(befehl::Abschliessen)->setToolTip(Hinweis(abschliessen));
    const bool berichte = static_cast<bool>(spiel.DarfBerichteZeigen());
    for (int id : {befehl::UnternehmenBerichte, befehl::SpielleitungBerichte, befehl::Anzeigen, befehl::Drucken,
                   befehl::AlleDrucken})
        setzen(id, berichte);
    for (const Berichtszeile& b : kBerichtszeilen) {
        setzen(b.Kasten, berichte);
        setzen(b.Knopf, berichte);
    }

    for (int i = 0; i < HoechstzahlUnternehmen; ++i) {
        auto* radio = static_cast<QRadioButton*>(Steuerelement(befehl::Unternehmensknopf(i)));
        radio->setEnabled(static_cast<bool>(spiel.DarfUnternehmenWaehlen(i)));
        radio->setChecked(i == spiel.AktuellesUnternehmen());
    }
    // Closed periods can be neither selected nor checked; after the last
    // one none is checked.
    for (int k = 0; k < befehl::Periodenknoepfe; ++k) {
        auto* radio = static_cast<QRadioButton*>(Steuerelement(befehl::Periodenknopf(k)));
        radio->setAutoExclusive(false);
        radio->setEnabled(static_cast<bool>(spiel.DarfPeriodeWaehlen(k)));
        radio->setChecked(k == spiel.AktuellePeriode() && radio->isEnabled());
        radio->setAutoExclusive(true);
    }
    TabgruppeAnpassen(unternehmenKnoepfe_);
    TabgruppeAnpassen(periodenKnoepfe_);
}

void SpindoraDlgClient::Beenden() {
    if (beendet_) return;
    beendet_ = true;
    // The teams' server stops before the game is saved and its folder freed.
    abgabe_.reset();
    if (spiel_ && spiel_->DarfSpeichern()) Melden(spiel_->Speichern());
    if (spiel_) spiel_->OrdnerFreigeben();
}
