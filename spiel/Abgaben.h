// What the teams handed in over the classroom network, beside the data files:
// a pending sheet per company and period, and the audit log of each period.
// Nothing here touches the game's records; the game leader takes a pending
// sheet into the period's inputs in a step of its own.
//
// The pending sheet "abgabe<company index><period>.csv" (abgabe13.csv:
// company 2, period 3; persistence/Datendateien.h names the files) is a team sheet as the command `sheet` writes it, for
// its one company: a UTF-8 byte-order mark, then two lines ending in CR LF,
// the heads "Unternehmen;Team;" and the dialog labels of the team's decisions
// separated by semicolons, and the company's number, its team name and each
// value as a sheet holds it (the exact value, with a decimal comma). It holds
// the team's latest accepted submission, whole.
//
// The audit log "abgabeprotokoll<period>.txt" holds one line per event of the
// period, oldest first, its six parts separated by tabs and ending in LF:
//
//   2027-01-04 10:42:13\tabgegeben\t2\t192.168.1.23\tPreis=5,90; Werbung=1\t
//
// the local time, the event ("abgegeben": a submission stored;
// "uebernommen": taken into the inputs by the game leader), the company
// number, the address it came from (empty for the game leader), the values as
// typed (record name, "=", the text), and an empty last part kept for later
// use. Texts are cleaned of tabs, line ends and other control characters.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/Ergebnis.h"
#include "spiel/Abgabeformular.h"
#include "spiel/Werteingabe.h"

// At most this many submissions of one company are stored in a period: the
// audit log stays far within what a reader takes in.
inline constexpr int GroessteAbgabenzahl = 200;
// A value longer than the dialog's nine characters is refused by the check;
// the log keeps at most this much of any text, and of a line's values
// GroessteProtokollwerte, so that no line is longer than GroessteProtokollzeile.
inline constexpr std::size_t GroessterProtokolltext = 64;
inline constexpr std::size_t GroessteProtokollwerte = 40 * GroessterProtokolltext;
inline constexpr std::size_t GroessteProtokollzeile = 32 + 32 + 1 + GroessterProtokolltext + GroessteProtokollwerte + 6;

// A value as a sheet holds it: the exact value, a decimal with its comma.
std::string Bogenzelle(const Eingabefeld& feld, uint32_t bits);

// The pending sheet of a company (0..5) with its team's name (UTF-8, may be
// empty) and checked values (those of Teamentscheidungen, in their order).
std::string AbgabebogenText(int unternehmen, std::string_view teamname, std::span<const Zuweisung> werte);
// The pending sheet read back as the values it holds, each with its dialog
// label; nothing when it is not a pending sheet of that company as described
// above. The values are checked again like any form (FormularPruefen).
std::optional<std::vector<Texteingabe>> AbgabebogenLesen(std::string_view text, int unternehmen);

struct Protokolleintrag {
    std::string Zeit;      // "2027-01-04 10:42:13"
    std::string Ereignis;  // "abgegeben", "uebernommen"
    int Unternehmen = 0;   // 1..6
    std::string Adresse;   // empty for the game leader
    std::string Werte;     // "Preis=5,90; Werbung=1"
};

// One line of the log, cleaned, with its LF.
std::string Protokollzeile(const Protokolleintrag& eintrag);
// The values as typed, for a line: "Preis=5,90; Werbung=1".
std::string Protokollwerte(std::span<const Texteingabe> eingaben);
// The lines of a log that are whole and well-formed, oldest first; a damaged
// line is passed over.
std::vector<Protokolleintrag> ProtokollLesen(std::string_view text);

// Where a company stands in the hand-in of a period, by the log.
struct Abgabestand {
    int Abgaben = 0;          // submissions stored in the period
    std::string Zuletzt;      // time of the latest one ("10:42")
    std::string Uebernommen;  // time of the take-over after the latest submission; empty when none came since
};
Abgabestand AbgabestandLesen(std::span<const Protokolleintrag> eintraege, int unternehmen);

// The outcome of a team's submission: stored (Ausgang done, with the time),
// refused (Ausgang refused; Fehler names the fields, or Ausgang.Text says why
// as a whole), or failed (the step did not land; shown through Meldungen).
struct Abgabeausgang {
    Ergebnis Ausgang;
    std::vector<Feldfehler> Fehler;
    std::string Zeit;  // "10:42"
};

// A value of a pending sheet that differs from the input stored now, both as
// a sheet shows them (the exact value, decimal comma).
struct Abgabeunterschied {
    const Eingabefeld* Feld;
    std::string Bisher;
    std::string Abgegeben;
};

// Where a company stands in the hand-in of the period in turn.
struct Abgabe {
    int Unternehmen = 0;  // 0-based
    Abgabestand Stand;
    bool Wartet = false;             // a pending sheet waits to be taken over
    bool Unlesbar = false;           // ... but it is not a pending sheet of the company any more
    std::vector<Texteingabe> Werte;  // the pending sheet's values, as the sheet holds them
    std::vector<Abgabeunterschied> Unterschiede;
};

// The local time as the log writes it ("2027-01-04 10:42:13").
std::string Protokollzeit();
