// The main dialog: the controls from which the game leader runs the whole
// simulation (start, inputs, compute, close, save, report selection, report
// windows, printing), and the
// one entry through which every command of the buttons, the menu and the
// toolbar arrives. What is enabled, checked and allowed comes from the game.
#pragma once

#include <QDialog>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "Bogenwahl.h"
#include "spiel/Spiel.h"
#include "ui/berichtsfenster/Berichtsfenstercache.h"
#include "ui/drucken/Berichtsdruck.h"
#include "ui/drucken/QtDruckerwahl.h"
#include "ui/drucken/QtOrdnerwahl.h"
#include "ui/gemeinsam/Berichtsauswahl.h"

class AbgabeDlg;
class EinrichtenDlg;
class Nachbesprechungsfenster;
class PlanorParDialog;
class QAbstractButton;
class Meldungen;

class SpindoraDlgClient : public QWidget {
    Q_OBJECT
public:
    // The simulation lives in ordner until the setup dialog chooses another.
    SpindoraDlgClient(Meldungen& meldungen, const QString& ordner, QWidget* eltern = nullptr);
    ~SpindoraDlgClient() override;

    // The control with the given id (buttons, check boxes, radio buttons).
    QAbstractButton* Steuerelement(int id) const;

    // A command from a button, the menu or the toolbar. It goes to Abfangen
    // first (context help takes it there instead of running it).
    void Befehl(int id);
    std::function<bool(int id)> Abfangen;

    // Runs a modal dialog and returns its result; tests put a function here
    // that fills and closes the dialog instead.
    std::function<int(QDialog&)> Modallauf = [](QDialog& dialog) { return dialog.exec(); };
    // The printer dialog of "&Drucken..." and the folder dialog of "&Berichte
    // als PDF..."; tests put their own here.
    std::unique_ptr<Druckerwahl> Druckerdialog = std::make_unique<QtDruckerwahl>();
    std::unique_ptr<Ordnerwahl> Ordnerdialog = std::make_unique<QtOrdnerwahl>();
    // The file dialogs of the teams' sheets.
    std::unique_ptr<Bogenwahl> Bogendialog = std::make_unique<QtBogenwahl>();
    // Opens a what-if copy of the game beside this one: by default a second
    // desktop program on its folder; tests put their own here.
    std::function<void(const QString& ordner)> KopieOeffnen = [this](const QString& o) { ProgrammAufOrdner(o); };

    // Whether the menu or toolbar command id is offered now: the commands of
    // the dialog's buttons mirror the buttons, the company commands their
    // radio buttons and the company dialog's button.
    bool BefehlAktiv(int id) const;

    // The end of the program: a running simulation is saved once more. Runs
    // once, whichever way the program ends.
    void Beenden();

    const Spiel& Spielstand() const { return *spiel_; }

signals:
    // After every command that ran, so that menu and toolbar follow.
    void Ausgefuehrt(int id);

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    void Aufbauen();
    void Ausfuehren(int id);
    // The report selection: "Alle" company or game-leader reports, or just the
    // one next to a small button.
    void BerichteWaehlen(int id);
    void KnopfAnmelden(QAbstractButton* knopf, int id);
    // A radio button or check box whose change of state is the command id.
    void Umschalter(QAbstractButton* knopf, int id);
    // While the dialog sets its controls itself (during a command, while it
    // shows the game's state), their changes are no commands.
    struct Selbstaenderung {
        explicit Selbstaenderung(SpindoraDlgClient& d) : dialog(d) { ++dialog.selbst_; }
        ~Selbstaenderung() { --dialog.selbst_; }
        SpindoraDlgClient& dialog;
    };

    // The game's commands (SpindoraDlgClientSpielbefehle.cpp).
    void Starten();
    // Takes the folder and begins or continues the simulation; false when
    // none runs afterwards (and the folder is free again).
    bool Beginnen(const EinrichtenDlg& einrichten);
    bool Anfangen(bool neu, const EinrichtenDlg& einrichten);
    void Spielleitungsdaten();
    void ErtraegeUndAufwendungen();
    // Runs an input dialog: true when its texts are to be stored.
    bool EingabenAbfragen(PlanorParDialog& dialog, bool spielleitung, std::function<Ergebnis()> weitere = {});
    void Unternehmensdaten();
    // The input dialogs' OK: texts the game refuses keep the dialog open with
    // the refusal shown; values outside their usual range are asked about
    // once, and a no keeps it open as well. weitere checks what else the
    // dialog holds (the team's name).
    void OkPruefen(PlanorParDialog& dialog, bool spielleitung, std::function<Ergebnis()> weitere = {});
    void AuswahlLesen();
    // The teams' sheets (SpindoraDlgClientBoegen.cpp): written into a folder,
    // and taken in from files.
    void BoegenSchreiben();
    void BoegenEinlesen();
    // The reports (SpindoraDlgClientBerichtsbefehle.cpp): the checked ones shown in their
    // windows or printed, for the selected company or for each in turn, and
    // the handout as PDF files, the debrief window.
    Berichtsauswahl Angekreuzt() const;
    void BerichteZeigen();
    void BerichteDrucken();
    void AlleBerichteDrucken();
    void BerichteAlsPdf();
    // "&Abgabe im Kursraum...": the window of the teams' web server, made once
    // and shown again (SpindoraDlgClientAbgabe.cpp).
    void AbgabeImKursraum();
    void Nachbesprechen();
    // Shows a refusal or failure the game did not show itself.
    void Melden(const Ergebnis& ergebnis);
    // The corrections (SpindoraDlgClientKorrektur.cpp): whether a closed
    // period can be corrected now; the choice, the input dialog, the list and
    // the correction, or (kopie) a corrected copy in another folder.
    bool Korrigierbar() const;
    void Korrigieren(bool kopie);
    // The values the game leader changed in the input dialog of period k for
    // company u (-1: the game leader's data); nothing when it was left.
    std::optional<std::vector<Texteingabe>> Korrekturwerte(int k, int u);
    void KopieAnlegen(const Korrektur& korrektur);
    void ProgrammAufOrdner(const QString& ordner);
    // Enables and checks the controls as the game's state allows.
    void ZustandZeigen();
    // Another folder, chosen before anything was started: a game on it.
    void OrdnerWechseln(const QString& ordner);

    Meldungen& meldungen_;
    QString ordner_;
    std::unique_ptr<Spiel> spiel_;
    bool beendet_ = false;
    std::map<int, QAbstractButton*> steuerelemente_;
    // The radio buttons of the companies and of the periods.
    QList<QAbstractButton*> unternehmenKnoepfe_;
    QList<QAbstractButton*> periodenKnoepfe_;
    int selbst_ = 0;
    // Plain objects until a window is shown; they live as long as the dialog.
    Berichtsfenstercache berichtsfenster_;
    // One printer for the whole run of the program.
    Berichtsdruck druck_{meldungen_, this};
    std::unique_ptr<AbgabeDlg> abgabe_;
    // Made at its first command, a window of its own owned by the dialog.
    Nachbesprechungsfenster* nachbesprechung_ = nullptr;
};
