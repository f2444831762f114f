// "&Berichte als PDF...": the handout for the teams written into a folder the
// game leader chooses; files already there are replaced only after asking.
#pragma once

#include <QString>
#include <filesystem>
#include <optional>

#include "Ordnerwahl.h"
#include "druck/Handout.h"
#include "model/Meldungen.h"

class QWidget;

// Asks for the folder (starting at vorschlag), writes the handout and says
// what it wrote or why it could not.
void BerichteAlsPdf(Meldungen& meldungen, Ordnerwahl& wahl, QWidget* eltern, const std::filesystem::path& vorschlag,
                    const Handoutangaben& angaben, Handoutquelle& quelle);
