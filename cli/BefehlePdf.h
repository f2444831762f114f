// The command that writes only PDF: the handout of the teams' reports.
#pragma once

#include "Argumente.h"
#include "StderrMeldungen.h"

int BefehlHandout(Aufruf& aufruf, StderrMeldungen& meldungen);
