// The game façade's inputs: values typed as text or read from a sheet, and
// the texts the dialogs and sheets show for them.
#include "spiel/Spiel.h"

#include <string>
#include <utility>
#include <vector>

#include "model/Feldtabelle.h"
#include "spiel/FassadeInnen.h"

using namespace fassade;

// ------------------------------------------------------------------ inputs

Wertergebnis<Warnungen> Spiel::UNEingabenSetzen(int unternehmen, std::span<const Texteingabe> eingaben) {
    // DarfEingeben comes first: it refuses a finished game and any period later than the one in
    // turn, so the slot fetched below can still take inputs.
    if (Erlaubnis e = DarfEingeben(); !e) return e;
    if (Erlaubnis e = DarfUnternehmenWaehlen(unternehmen); !e) return e;
    // Every text is read before the first value is written, so one refused entry leaves the whole
    // record as it was.
    const Wertergebnis<std::vector<Zuweisung>> zuweisungen = UNZuweisungenLesen(eingaben);
    if (!zuweisungen) return zuweisungen;
    TUNParameter& un = innen_->Slot(AktuellePeriode()).GetUNParameter(unternehmen);
    bool anders = false;
    // WertSetzen stands left of ||: the other way round, a first value returning true would leave
    // all later ones unwritten.
    for (const Zuweisung& z : zuweisungen.Wert()) anders = WertSetzen(un, *z.Feld, z.Bits) || anders;
    if (anders) innen_->Sim.EingabenGeaendert();
    return Plausibilitaetswarnungen(zuweisungen.Wert());
}

Wertergebnis<Warnungen> Spiel::SLEingabenSetzen(std::span<const Texteingabe> eingaben) {
    if (Erlaubnis e = DarfEingeben(); !e) return e;
    const Wertergebnis<std::vector<Zuweisung>> zuweisungen = SLZuweisungenLesen(eingaben);
    if (!zuweisungen) return zuweisungen;
    TSLParameter& sl = innen_->Slot(AktuellePeriode()).GetSLParameter();
    // Checked on the whole list against the record still unwritten, so a refusal changes nothing.
    if (Ergebnis e = SLTeilnahmePruefen(zuweisungen.Wert(), sl, AnzahlUnternehmen()); !e) return e;
    bool anders = false;
    for (const Zuweisung& z : zuweisungen.Wert()) anders = WertSetzen(sl, *z.Feld, z.Bits) || anders;
    if (anders) innen_->Sim.EingabenGeaendert();
    // Warnings do not hold values back; these are already stored.
    return Plausibilitaetswarnungen(zuweisungen.Wert());
}

// Takes the current period unclamped, unlike UNAnzeigetext.
std::string Spiel::UNBogentext(int unternehmen, const Eingabefeld& feld) const {
    return Bogentext(UNParameter(AktuellePeriode(), unternehmen), feld);
}

std::string Spiel::SLBogentext(const Eingabefeld& feld) const {
    return Bogentext(SLParameter(AktuellePeriode()), feld);
}

std::string Spiel::UNAnzeigetext(int unternehmen, const Eingabefeld& feld) const {
    return UNAnzeigetextDerPeriode(GezeigtePeriode(), unternehmen, feld);
}

// With the current period at 7, GezeigtePeriode gives 6; being closed, that is read through
// SpielleitungseingabenOderVorgaben.
std::string Spiel::SLAnzeigetext(const Eingabefeld& feld) const {
    return SLAnzeigetextDerPeriode(GezeigtePeriode(), feld);
}
