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

class QBoxLayout;
class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;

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

protected:
    // The fields are the rows of tabelle whose dialog is dialog.
    PlanorParDialog(QWidget* eltern, const QString& titel, std::span<const Eingabefeld> tabelle, int dialog);

    // The row of the field named feld; a name the dialog's rows lack is a
    // fault of the program (std::logic_error).
    const Eingabefeld& Zeile(std::string_view feld) const;
    // The edit of a decimal or count field.
    QLineEdit* Eingabe(std::string_view feld);
    // The check box of a switch, captioned with its label.
    QCheckBox* Schalter(std::string_view feld);
    // The field's unit as a label.
    QLabel* Einheit(std::string_view feld);
    // One row of a group: the field's label (the buddy of its control, so that
    // its mnemonic and a click reach it), its control and its unit, which is
    // returned (nullptr for a field without one). A switch takes the whole
    // row.
    QLabel* Feldzeile(QGridLayout& raster, int zeile, std::string_view feld);
    // The same under a caption of the dialog's own: the game-leader dialog
    // labels its rows by its groups, and the table has no label for them.
    QLabel* Feldzeile(QGridLayout& raster, int zeile, const QString& beschriftung, std::string_view feld);
    // Any other control bound to feld through its text (the elasticity's
    // scroll bar).
    void Binden(std::string_view feld, std::function<QString()> lesen, std::function<void(const QString&)> setzen);
    // The bottom bar: "Periode:" with its display, then the buttons OK (the
    // default) and "Abbruch" in the given order; returns the bar so that a
    // dialog can add its own display.
    QBoxLayout* Fussleiste(bool okZuerst);

private:
    struct Bindung {
        std::string Feld;
        std::function<QString()> Lesen;
        std::function<void(const QString&)> Setzen;
    };
    std::vector<const Eingabefeld*> felder_;
    std::vector<Bindung> bindungen_;
    QLabel* periode_ = nullptr;
    std::function<bool(const Feldtexte&)> pruefen_;
};
