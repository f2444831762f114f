// The command line's PDF output, a program of its own. Painting a page needs
// Qt, and loading Qt's libraries costs a call several times what any other
// command takes; so spindora-cli carries no PDF writer. A command that writes
// PDF hands its whole call on to spindora-pdf, built from the same sources
// with the PDF writer, which runs it from the start as spindora-cli would
// have: same arguments, same messages, same exit status.
#pragma once

#include <filesystem>
#include <string>

#include "Argumente.h"
#include "StderrMeldungen.h"
#include "reports/TBericht.h"
#include "spiel/Berichtsarten.h"
#include "spiel/Spiel.h"

// Called by a command that is going to write PDF, once its arguments are
// checked and before it reads anything. In spindora-cli it replaces the
// process by spindora-pdf with the call's arguments and never returns
// (Befehlsfehler, status 1, when that program cannot be started); in
// spindora-pdf it returns at once.
void PdfTeilBereitstellen(const Aufruf& aufruf);

// The rest of report --pdf, in spindora-pdf: the report's page into datei,
// an existing file replaced only with ersetzen (--force). The document is
// titled with course, the report's name, the company (for a company's report;
// 0-based) and the business year of periode, as the handout's files are.
int BerichtAlsPdf(Spiel& spiel, TBericht& bericht, Berichtsart art, int unternehmen, int periode,
                  const std::string& datei, bool ersetzen);

// The rest of handout, in spindora-pdf, with its arguments checked.
int HandoutAusgeben(const Aufruf& aufruf, const Befehlsargumente& args, StderrMeldungen& meldungen);
