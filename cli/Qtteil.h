// The command line's part with Qt, a program of its own: the PDF output
// (report --pdf, handout, debrief, codes -o) and the classroom hand-in's web server
// (serve). Painting a page and serving need Qt, and loading Qt's libraries
// costs a call several times what any other command takes; so spindora-cli
// carries no Qt. A command that needs it hands its whole call on to
// spindora-qt, built from the same sources with the Qt parts, which runs it
// from the start as spindora-cli would have: same arguments, same messages,
// same exit status.
#pragma once

#include <filesystem>
#include <string>

#include "Argumente.h"
#include "StderrMeldungen.h"
#include "reports/TBericht.h"
#include "spiel/Berichtsarten.h"
#include "spiel/Spiel.h"

// Called by a command that is going to need Qt, once its arguments are
// checked and before it reads anything. In spindora-cli it replaces the
// process by spindora-qt with the call's arguments and never returns
// (Befehlsfehler, status 1, when that program cannot be started); in
// spindora-qt it returns at once.
void QtTeilBereitstellen(const Aufruf& aufruf);

// The rest of report --pdf, in spindora-qt: the report's page into datei,
// an existing file replaced only with ersetzen (--force). The document is
// titled with course, the report's name, the company (for a company's report;
// 0-based) and the business year of periode, as the handout's files are.
int BerichtAlsPdf(Spiel& spiel, TBericht& bericht, Berichtsart art, int unternehmen, int periode,
                  const std::string& datei, bool ersetzen);

// The rest of handout, serve, codes -o and debrief, in spindora-qt, with their
// arguments checked.
int HandoutAusgeben(const Aufruf& aufruf, const Befehlsargumente& args, StderrMeldungen& meldungen);
int Bedienen(const Aufruf& aufruf, const Befehlsargumente& args, StderrMeldungen& meldungen);
int CodezettelAusgeben(const Aufruf& aufruf, const Befehlsargumente& args, StderrMeldungen& meldungen);
int NachbesprechungAusgeben(const Aufruf& aufruf, const Befehlsargumente& args, StderrMeldungen& meldungen);
