// The game façade's inputs: values typed as text or read from a sheet, and
// the texts the dialogs and sheets show for them.
#include "spiel/Spiel.h"

#include <string>
#include <vector>

#include "model/Feldtabelle.h"
#include "spiel/FassadeInnen.h"

using namespace fassade;

// ------------------------------------------------------------------ inputs

Ergebnis Spiel::UNEingabenSetzen(int unternehmen, std::span<const Texteingabe> eingaben, Eingabeform form) {
    if (Erlaubnis e = DarfEingeben(); !e) return e;
    if (Erlaubnis e = DarfUnternehmenWaehlen(unternehmen); !e) return e;
    const Wertergebnis<std::vector<Zuweisung>> zuweisungen = UNZuweisungenLesen(eingaben, form);
    if (!zuweisungen) return zuweisungen;
    TUNParameter& un = innen_->Slot(AktuellePeriode()).GetUNParameter(unternehmen);
    bool anders = false;
    for (const Zuweisung& z : zuweisungen.Wert()) anders = WertSetzen(un, *z.Feld, z.Bits) || anders;
    if (anders) innen_->Sim.EingabenGeaendert();
    return Ergebnis::Ok();
}

Ergebnis Spiel::SLEingabenSetzen(std::span<const Texteingabe> eingaben, Eingabeform form) {
    if (Erlaubnis e = DarfEingeben(); !e) return e;
    const Wertergebnis<std::vector<Zuweisung>> zuweisungen = SLZuweisungenLesen(eingaben, form);
    if (!zuweisungen) return zuweisungen;
    TSLParameter& sl = innen_->Slot(AktuellePeriode()).GetSLParameter();
    bool anders = false;
    for (const Zuweisung& z : zuweisungen.Wert()) anders = WertSetzen(sl, *z.Feld, z.Bits) || anders;
    if (anders) innen_->Sim.EingabenGeaendert();
    return Ergebnis::Ok();
}

Ergebnis Spiel::BogenUebernehmen(const Entscheidungsbogen& bogen) {
    if (Erlaubnis e = DarfEingeben(); !e) return e;
    TPerioden& slot = innen_->Slot(AktuellePeriode());
    bool anders = false;
    if (BogenartErkennen(bogen) == Bogenart::Spielleitung) {
        TSLParameter& sl = slot.GetSLParameter();
        const auto bisher = [&sl](const Eingabefeld& f) { return LeseBits(FeldZeiger(sl, *f.Feld, f.Index)); };
        const Wertergebnis<std::vector<Zuweisung>> zuweisungen = SpielleitungsbogenLesen(bogen, bisher);
        if (!zuweisungen) return zuweisungen;
        for (const Zuweisung& z : zuweisungen.Wert()) anders = WertSetzen(sl, *z.Feld, z.Bits) || anders;
    } else {
        const auto bisher = [&slot](int u, const Eingabefeld& f) {
            return LeseBits(FeldZeiger(slot.GetUNParameter(u - 1), *f.Feld, f.Index));
        };
        const Wertergebnis<std::vector<Importzeile>> zeilen = ImportzeilenLesen(bogen, AnzahlUnternehmen(), bisher);
        if (!zeilen) return zeilen;
        for (const Importzeile& z : zeilen.Wert()) {
            TUNParameter& un = slot.GetUNParameter(z.Unternehmen - 1);
            for (const Zuweisung& w : z.Werte) anders = WertSetzen(un, *w.Feld, w.Bits) || anders;
        }
    }
    if (anders) innen_->Sim.EingabenGeaendert();
    return Ergebnis::Ok();
}

std::string Spiel::UNBogentext(int unternehmen, const Eingabefeld& feld) const {
    return Bogentext(UNParameter(AktuellePeriode(), unternehmen), feld);
}

std::string Spiel::SLBogentext(const Eingabefeld& feld) const {
    return Bogentext(SLParameter(AktuellePeriode()), feld);
}

std::string Spiel::UNAnzeigetext(int unternehmen, const Eingabefeld& feld) const {
    return Anzeigetext(UNParameter(AktuellePeriode(), unternehmen), feld);
}

std::string Spiel::SLAnzeigetext(const Eingabefeld& feld) const {
    return Anzeigetext(SLParameter(AktuellePeriode()), feld);
}
