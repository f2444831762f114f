// The main dialog: the controls from which the game leader runs the whole
// simulation (start, inputs, compute, close, save, report selection), and the
// one entry through which every command of the buttons, the menu and the
// toolbar arrives.
#pragma once

#include <QDialog>
#include <QWidget>
#include <functional>
#include <map>

class QAbstractButton;
class QCheckBox;
class QPushButton;
class QRadioButton;

class SpindoraDlgClient : public QWidget {
    Q_OBJECT
public:
    explicit SpindoraDlgClient(QWidget* eltern = nullptr);

    // The control with the given id (buttons, check boxes, radio buttons).
    QAbstractButton* Steuerelement(int id) const;

    // A command from a button, the menu or the toolbar. It goes to abfangen
    // first (context help takes it there instead of running it).
    void Befehl(int id);
    std::function<bool(int id)> Abfangen;

    // Runs a modal dialog and returns its result; tests put a function here
    // that fills and closes the dialog instead.
    std::function<int(QDialog&)> Modallauf = [](QDialog& dialog) { return dialog.exec(); };

    // Whether the menu or toolbar command id is offered now: the commands of
    // the dialog's buttons mirror the buttons, the company commands their
    // radio buttons.
    bool BefehlAktiv(int id) const;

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

    std::map<int, QAbstractButton*> steuerelemente_;
};
