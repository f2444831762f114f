// The commands. Each takes the call, does its one thing and returns the exit
// status; a wrong call ends with Befehlsfehler before anything is changed.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "model/Ergebnis.h"
#include "spiel/Spiel.h"

#include "Argumente.h"
#include "StderrMeldungen.h"
#include "spiel/Spiel.h"

int BefehlNeu(Aufruf& aufruf, StderrMeldungen& meldungen);
int BefehlStatus(Aufruf& aufruf, StderrMeldungen& meldungen);
int BefehlBerechnen(Aufruf& aufruf, StderrMeldungen& meldungen);
int BefehlAbschliessen(Aufruf& aufruf, StderrMeldungen& meldungen);
int BefehlSetzen(Aufruf& aufruf, StderrMeldungen& meldungen);
int BefehlImport(Aufruf& aufruf, StderrMeldungen& meldungen);
int BefehlDump(Aufruf& aufruf, StderrMeldungen& meldungen);
int BefehlBericht(Aufruf& aufruf, StderrMeldungen& meldungen);
int BefehlZeigen(Aufruf& aufruf, StderrMeldungen& meldungen);
int BefehlBogen(Aufruf& aufruf, StderrMeldungen& meldungen);
int BefehlVerlauf(Aufruf& aufruf, StderrMeldungen& meldungen);
int BefehlTeams(Aufruf& aufruf, StderrMeldungen& meldungen);
int BefehlSicherungen(Aufruf& aufruf, StderrMeldungen& meldungen);
int BefehlZurueckholen(Aufruf& aufruf, StderrMeldungen& meldungen);
int BefehlReparieren(Aufruf& aufruf, StderrMeldungen& meldungen);
int BefehlServe(Aufruf& aufruf, StderrMeldungen& meldungen);
int BefehlCodes(Aufruf& aufruf, StderrMeldungen& meldungen);
int BefehlAbgaben(Aufruf& aufruf, StderrMeldungen& meldungen);
int BefehlAnnehmen(Aufruf& aufruf, StderrMeldungen& meldungen);
int BefehlRangfolge(Aufruf& aufruf, StderrMeldungen& meldungen);
int BefehlNachbesprechung(Aufruf& aufruf, StderrMeldungen& meldungen);
int BefehlKorrigieren(Aufruf& aufruf, StderrMeldungen& meldungen);
int BefehlWasWaereWenn(Aufruf& aufruf, StderrMeldungen& meldungen);

// A correction of closed period periode (revise, import --period): the
// game continued (with the folder alone, or shared for a preview), the
// correction made from it, its list printed; a refusal, the folder held by
// another program included, ends with status 2 and changes nothing.
int KorrekturDurchfuehren(Aufruf& aufruf, StderrMeldungen& meldungen, std::string_view befehl, int periode,
                          bool vorschau, const std::function<Korrektur(const Spiel&)>& korrektur);

// Befehlsfehler (status 2) when the command was given operands.
void KeineOperanden(const Befehlsargumente& args, std::string_view befehl);
// Prints the command's usage when --help was given; returns whether it did.
bool HilfeGezeigt(const Befehlsargumente& args, std::string_view befehl);
// Writes bytes to standard output unchanged (Befehlsfehler, status 1, if that fails).
void Ausgeben(std::string_view bytes);
// Writes each warning to standard error as "BEFEHL: Warnung: TEXT"; a
// warning changes neither the outcome nor the exit status.
void Warnen(std::span<const std::string> warnungen, std::string_view befehl);
// Ends a changing command: its confirmation goes to standard output only when
// every step of the game succeeded (ausgang), so a failed save is never also
// confirmed; otherwise Befehlsfehler with status 1 (the core's messages are on
// standard error, or the text of ausgang goes there). A step that landed but
// could not be finished, or whose confirmation cannot be written to standard
// output, ends with StatusGelandet; the latter says on standard error that the
// step is saved, with the confirmation.
int Bestaetigen(const Spiel& spiel, const Ergebnis& ausgang, const std::string& bestaetigung);
