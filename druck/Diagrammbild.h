// A chart as a picture file: PNG (pixels, on white) for slides and mails,
// SVG (lines as vectors, text as text) for documents that scale it. Both are
// the picture the window and the PDF show.
#pragma once

#include <filesystem>
#include <optional>

#include "druck/Diagramm.h"
#include "model/Ergebnis.h"

enum class Bildformat { Png, Svg };

// The format a file name asks for by its ending (".png", ".svg", any letter
// case); nothing for another.
std::optional<Bildformat> BildformatVon(const std::filesystem::path& datei);

// Writes the chart into datei by the rule of output files
// (model/Dateiausgabe.h): a file there is replaced, whole, only when ersetzen
// is set.
Ergebnis DiagrammbildSchreiben(const std::filesystem::path& datei, const Diagramm& d, Bildformat format, bool ersetzen);
