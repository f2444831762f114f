// "&Anzeigen...": the checked reports in their windows.
#include "Berichtsanzeige.h"

void Berichtsanzeige::Zeigen(const Berichtsauswahl& angekreuzt, int periode, int firma, Berichtsquelle& quelle) {
    // In the print order of the game's table of kinds.
    for (const Berichtsartzeile& zeile : Berichtsarten()) {
        const Berichtsart art = zeile.Art;
        if (!angekreuzt.Enthaelt(art)) continue;
        PlanorBerichtDlg& fenster = fenster_.Fenster(periode, firma, art);
        if (fenster.Sichtbar()) {
            fenster.NachVorn();
            continue;
        }
        // The market research window is filled whether or not the company
        // ordered the report.
        const std::unique_ptr<TBericht> bericht = quelle.BerichtBauen(art);
        if (!bericht) continue;
        fenster.SetHeader(quelle.Firma(), quelle.Startdaten());
        fenster.SetText(bericht->GetText());
        fenster.Zeigen(eltern_);
    }
    if (angekreuzt.Anzahl() == 0) {
        meldungen_.Zeigen("Sie müssen mindestens einen\nanzuzeigenden Bericht auswählen", "Information",
                          Symbol::Information);
    }
}
