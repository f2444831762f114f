// The ids of the debrief window's controls (object names "id<number>").
#pragma once

namespace nachbesprechung {
enum : int {
    Periode = 100,           // spin box "bis Periode:": the last period of the charts and the ranking's period
    Messgroessen = 101,      // the list of measures; the chosen one is charted
    Seiten = 102,            // tabs "Diagramm" and "Rangfolge"
    Diagramm = 103,          // the chart of the chosen measure
    Plaetze = 104,           // table of the ranking: company, place, score
    Aufschluesselung = 105,  // table of the breakdown: value and points per weighted measure and company
    Gewichte = 106,          // table of the measures that can be weighted, with a weight each
    Ausschliessen = 107,     // check box: companies with negative equity left out of the ranking
    Uebernehmen = 108,       // "Gewichte &übernehmen": stores the weights shown
    Vorgaben = 109,          // "&Vorgaben": back to the default weights
    Praesentation = 110,     // "&Präsentation": the chart full screen for the projector
    Pdf = 111,               // "&PDF...": the whole debrief as a PDF file
    Bild = 112,              // "&Bild speichern...": the chart shown as PNG or SVG
    Schliessen = 113,        // "&Schließen"
    Hinweis = 114,           // why the folder's weights file is not used; hidden when it is
    Zweig = 115,             // "&Zweig daneben...": a what-if copy of the game beside it, its lines dashed
    ZweigWeg = 116,          // "Zweig &entfernen": the charts of the game alone again
    Zweigname = 117,         // "Daneben gestrichelt: <folder>", hidden without a branch
};
}  // namespace nachbesprechung
