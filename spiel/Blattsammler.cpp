// Collecting a spreadsheet's cells into the rows of a sheet.
#include <algorithm>
#include <utility>

#include "spiel/Tabellenleser.h"

void Blattsammler::Abschliessen() {
    while (!zeile_.Zellen.empty() && zeile_.Zellen.back().Leer()) zeile_.Zellen.pop_back();
    // Moving leaves zeile_ unspecified, so the next statement resets it. Row number 0 stands until
    // Zeile names the next row.
    if (!zeile_.Zellen.empty()) bogen_.Zeilen.push_back(std::move(zeile_));
    zeile_ = {0, {}};
}

void Blattsammler::Zeile(int zeile) {
    Abschliessen();
    zeile_.Zeilennummer = zeile;
}

Ergebnis Blattsammler::Zelle(std::size_t spalte, Zellinhalt zelle) {
    if (zelle.Leer()) return Ergebnis::Ok();
    if (spalte >= MeisteTabellenspalten)
        return Ergebnis::Abgelehnt("Zeile " + std::to_string(zeile_.Zeilennummer) + ": ein Wert in Spalte " +
                                   std::to_string(spalte + 1) + ", so breit ist kein Bogen (höchstens " +
                                   std::to_string(MeisteTabellenspalten) + " Spalten)");
    // The bound is checked at a row's first value only. bogen_.Zeilen holds just finished rows
    // with values, so blank rows never count towards it.
    if (zeile_.Zellen.empty() && bogen_.Zeilen.size() >= MeisteTabellenzeilen)
        return Ergebnis::Abgelehnt("die Tabelle hat mehr als " + std::to_string(MeisteTabellenzeilen) +
                                   " Zeilen mit Werten, so lang ist kein Bogen");
    // Columns skipped on the way are filled with default cells: a first value at spalte 3 makes
    // four cells, 0 to 3.
    if (zeile_.Zellen.size() <= spalte) zeile_.Zellen.resize(spalte + 1);
    zeile_.Zellen[spalte] = std::move(zelle);
    return Ergebnis::Ok();
}

// No further Zeile call closes the last row, so it is closed here. The sheet is moved out, which
// leaves the collector spent.
Entscheidungsbogen Blattsammler::Fertig() {
    Abschliessen();
    return std::move(bogen_);
}
