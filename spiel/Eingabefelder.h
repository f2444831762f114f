// The inputs a front end can set: the sixteen decisions of the company
// decision dialog and the 47 values of the game-leader dialogs, each with the
// field it is stored in, the kind of control that takes it, its label and its
// control id.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "model/Dialogfelder.h"
#include "model/Feldtabelle.h"

// What the dialog lets through and how its OK converts the text.
enum class Eingabeart {
    Dezimal,       // edit with filter "0-9.": decimal conversion into a float
    Anzahl,        // edit with filter "0-9": leading-integer conversion
    Schalter,      // check box: 1 checked, 0 not
    Elastizitaet,  // scroll bar: one of the five list values
};

struct Eingabefeld {
    std::string Name;          // as in the record; for an array element "aoErtraege[3]" (company 3)
    std::string Beschriftung;  // label in the company decision dialog (without the colon); empty for the game leader
    Eingabeart Art;
    const Feldbeschreibung* Feld;  // in TUNWerte or TSLBlock
    std::size_t Index;             // element of an array field (company number - 1), else 0
    int Dialog;                    // resource id of its dialog: 400 the company's, 200 and 250 the game leader's
    int Steuerelement;             // id of its control there (403 the price, 101 the elasticity's scroll bar)
    std::string Einheit;           // the unit the dialog shows beside it ("Mio DM"); empty where it shows none
    // How sheets and listings name it: the decision's label, a game-leader
    // value's group, row and column ("Gebäude: Laufzeit: Lageranbauten").
    std::string Bezeichnung;
    bool Gesperrt;  // shown in a disabled edit (bought-in goods, working time): no team decides it
    // The values a lecturer would call sensible, in the unit shown; outside
    // them a value is taken with a warning (spiel/Werteingabe.h).
    Ueblicherbereich Ueblich;
};

// The sixteen company decisions in the order of the dialog's OK.
std::span<const Eingabefeld> UNEingaben();
// The 47 game-leader inputs: the 35 values of the parameter dialog, then
// aoErtraege[1..6] and aoAufwendungen[1..6].
std::span<const Eingabefeld> SLEingaben();

// Looks a company decision up by its record name or by its dialog label
// (letter case, surrounding blanks and a trailing colon do not matter);
// nullptr if there is none.
const Eingabefeld* UNEingabe(std::string_view name);
// Looks a game-leader input up by its record name (umlauts may be written as
// "ae", "oe", "ue") or its designation; nullptr if there is none.
const Eingabefeld* SLEingabe(std::string_view name);

// Whether a game-leader input concerns a game of anzahl companies: a value of
// the whole game does, one of the extraordinary items (one per company) only
// for a company that takes part. The record keeps all six whatever the game,
// and the computation reads only those of the companies in it.
bool BetrifftSpiel(const Eingabefeld& feld, int anzahlUnternehmen);

// The names, comma separated, for messages and help.
std::string Namensliste(std::span<const Eingabefeld> felder);
