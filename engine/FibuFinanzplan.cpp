// Finance plan: the cash flows of the period and the automatic short-term
// credit that covers a deficit or is repaid from a surplus.
#include <algorithm>

#include "FibuSchritte.h"
#include "FibuZahlen.h"

namespace fibu {

using zahlen::d;
using zahlen::feld;

namespace {

// Receipts, payments and closing cash with the credit taken up or repaid so
// far. The securities held are sold every period and the decision buys new
// ones.
void Zahlungen(TUNParameter& un, const TSLParameter& sl) {
    un.SummeEinzahlungen = feld(d(un.Umsatzerloese) + d(un.VerkaufMaschinen) + d(un.BilanzWertpapiere) +
                                d(un.Zinsertrag) + d(un.Kreditaufnahme) + d(un.AoEinzahlungen));
    un.VerkaufWertpapiere = un.BilanzWertpapiere;
    un.MaterialeinkaufHalbfertig = feld(d(un.ZukaufMenge) * d(sl.ZukaufPreis));
    un.SummeAuszahlungen = feld(
        d(un.Materialaufwand) + d(un.MaterialeinkaufHalbfertig) + d(un.Personalaufwand) + d(un.SonstBetrieblAufwand) +
        d(un.WerbungMarktforschung) + d(un.Oekologieaufwand) + d(un.Technologieaufwand) + d(un.Vertriebsaufwand) +
        d(un.Verwaltungsaufwand) + d(un.KaufMaschinen) + d(un.KaufGebaeude) + d(un.Kreditrueckzahlung) +
        d(un.Wertpapiere) + d(un.Zinsaufwand) + d(un.Steuern) + d(un.DividendenVorjahr) + d(un.AoAuszahlungen));
    un.Kassenendbestand = feld(d(un.Kassenanfangsbestand) + d(un.SummeEinzahlungen) - d(un.SummeAuszahlungen));
}

}  // namespace

void Finanzplan(TUNParameter& un, const TSLParameter& sl) {
    un.Kassenanfangsbestand = un.Kasse;
    un.Kreditaufnahme = 0.0f;
    un.Kreditrueckzahlung = 0.0f;
    Zahlungen(un, sl);

    if (un.Kassenendbestand < 0.0f) {
        // A deficit is covered by short-term credit; the closing cash becomes 0.
        un.KKredit = feld(d(un.KKredit) - d(un.Kassenendbestand));
        un.Kreditaufnahme = feld(-d(un.Kassenendbestand));
        Zahlungen(un, sl);
    } else if (un.KKredit > 0.0f) {
        // A surplus repays short-term credit, as far as it reaches.
        un.Kreditrueckzahlung = std::min(un.KKredit, un.Kassenendbestand);
        Zahlungen(un, sl);
        un.KKredit = feld(d(un.KKredit) - d(un.Kreditrueckzahlung));
    }

    // The long-term credit never changes.
    un.Finanzsaldo = feld(d(un.SummeEinzahlungen) - d(un.SummeAuszahlungen));
}

}  // namespace fibu
