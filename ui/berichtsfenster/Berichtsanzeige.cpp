// "&Anzeigen...": the checked reports in their windows.
#include "Berichtsanzeige.h"

void Berichtsanzeige::Zeigen(const Berichtsauswahl& angekreuzt, int periode, int firma, Berichtsquelle& quelle) {
    bool angekreuzte = false;
    for (int art = 0; art < kBerichtsartenzahl; ++art) {
        if (!angekreuzt[static_cast<std::size_t>(art)]) continue;
        angekreuzte = true;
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
    if (!angekreuzte) {
        meldungen_.Zeigen("Sie müssen mindestens einen\nanzuzeigenden Bericht auswählen", "Information",
                          Symbol::Information);
    }
}
