// The base of the dialogs that edit a parameter record: the record's period
// and the buttons OK and "Abbruch" in the bottom bar, and the record's inputs
// placed from the game's input table (spiel/Eingabefelder.h). Each row of the
// table gives its field the control (with the row's id: an edit of at most 9
// characters whose filter follows the field's kind, disabled where no team
// decides it; a check box for a switch), the label and the unit, so that a
// dialog only says where each field stands.
#pragma once

#include <QString>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Feldtexte.h"
#include "spiel/Eingabefelder.h"
#include "ui/gemeinsam/PlanorDialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;

// Where the rows of one group of a template stand, in dialog units: the left
// edge and the width of the label, of the field's control and of its unit.
struct Spalten {
    int Beschriftung;
    int BeschriftungBreite;
    int Feld;
    int FeldBreite;
    int Einheit;
    int EinheitBreite;
};

class PlanorParDialog : public PlanorDialog {
    Q_OBJECT
public:
    // Shows the record's period in the bottom bar.
    void PeriodeZeigen(int periode);
    // Puts the texts into the controls of their fields; fields not given keep
    // their text.
    void TexteFuellen(const Feldtexte& texte);
    // Every field's text, in the order of the table, which is the order the
    // dialog reads them on OK.
    Feldtexte Texte() const;
    // The table's rows of this dialog, in their order.
    const std::vector<const Eingabefeld*>& Felder() const { return felder_; }
    // Asked when OK is pressed: the dialog closes only when it answers true,
    // so that a refused value is typed again where it stands.
    void OkPruefen(std::function<bool(const Feldtexte&)> pruefen) { pruefen_ = std::move(pruefen); }
    // Shown only: the fields cannot be changed, and OK changes nothing (the
    // inputs of a period that takes none, such as those of a finished game).
    void NurAnsehen();
    bool NurAngesehen() const { return nurAnsehen_; }
    // The values of companies that do not take part in a game of anzahl
    // (BetrifftSpiel) are shown disabled and left out of Texte(): the game
    // takes none for them.
    void NurTeilnehmende(int anzahlUnternehmen);

protected:
    // The fields are the rows of tabelle whose dialog is dialog.
    PlanorParDialog(QWidget* eltern, const QString& titel, std::span<const Eingabefeld> tabelle, int dialog);

    // The row of the field named feld; a name the dialog's rows lack is a
    // fault of the program (std::logic_error).
    const Eingabefeld& Zeile(std::string_view feld) const;
    // The edit of a decimal or count field, placed at rechteck.
    QLineEdit* Eingabe(std::string_view feld, const Vorlagenrechteck& rechteck);
    // The check box of a switch, captioned with its label.
    QCheckBox* Schalter(std::string_view feld, const Vorlagenrechteck& rechteck);
    // The field's unit as a text.
    QLabel* Einheit(std::string_view feld, const Vorlagenrechteck& rechteck, Qt::Alignment ausrichtung = Qt::AlignLeft);
    // One row of a group whose control's top is at y: the field's label (the
    // buddy of its control, so that its mnemonic and a click reach it) over
    // zeilen lines, broken at its blanks where it has more than one, its
    // control and its unit (of its own lines), which is returned (nullptr for
    // a field without one); label and unit are centred on the control. A
    // switch takes the whole row from the label's column.
    QLabel* Feldzeile(const Spalten& spalten, int y, std::string_view feld, int zeilen = 1);
    // The same under a caption of the dialog's own: the game-leader dialog
    // labels its rows by its groups, and the table has no label for them.
    QLabel* Feldzeile(const Spalten& spalten, int y, const QString& beschriftung, std::string_view feld,
                      int zeilen = 1);
    // Any other control bound to feld through its text (the elasticity's
    // scroll bar).
    void Binden(std::string_view feld, std::function<QString()> lesen, std::function<void(const QString&)> setzen);
    // The bottom bar of a dialog breite units wide, its buttons' top at y:
    // "Periode:" with its display on the left, the buttons OK (the default)
    // and "Abbruch" in the given order on the right.
    void Fussleiste(bool okZuerst, int breite, int y);

    // The rectangle of a text of zeilen lines in column x (width breite),
    // centred on a control whose top is at y; the lines of a text.
    static Vorlagenrechteck Neben(int x, int breite, int y, int zeilen = 1);
    static int Zeilen(const QString& text);

private:
    struct Bindung {
        std::string Feld;
        std::function<QString()> Lesen;
        std::function<void(const QString&)> Setzen;
    };
    std::vector<const Eingabefeld*> felder_;
    std::vector<const Eingabefeld*> ausgenommen_;  // by NurTeilnehmende
    std::vector<Bindung> bindungen_;
    std::function<bool(const Feldtexte&)> pruefen_;
    QLabel* periode_ = nullptr;
    bool nurAnsehen_ = false;
};
