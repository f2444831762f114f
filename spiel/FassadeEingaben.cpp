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
    if (Erlaubnis e = DarfEingeben(); !e) return e;
    if (Erlaubnis e = DarfUnternehmenWaehlen(unternehmen); !e) return e;
    const Wertergebnis<std::vector<Zuweisung>> zuweisungen = UNZuweisungenLesen(eingaben);
    if (!zuweisungen) return zuweisungen;
    TUNParameter& un = innen_->Slot(AktuellePeriode()).GetUNParameter(unternehmen);
    bool anders = false;
    for (const Zuweisung& z : zuweisungen.Wert()) anders = WertSetzen(un, *z.Feld, z.Bits) || anders;
    if (anders) innen_->Sim.EingabenGeaendert();
    return Plausibilitaetswarnungen(zuweisungen.Wert());
}

Wertergebnis<Warnungen> Spiel::SLEingabenSetzen(std::span<const Texteingabe> eingaben) {
    if (Erlaubnis e = DarfEingeben(); !e) return e;
    const Wertergebnis<std::vector<Zuweisung>> zuweisungen = SLZuweisungenLesen(eingaben);
    if (!zuweisungen) return zuweisungen;
    TSLParameter& sl = innen_->Slot(AktuellePeriode()).GetSLParameter();
    bool anders = false;
    for (const Zuweisung& z : zuweisungen.Wert()) anders = WertSetzen(sl, *z.Feld, z.Bits) || anders;
    if (anders) innen_->Sim.EingabenGeaendert();
    return Plausibilitaetswarnungen(zuweisungen.Wert());
}

Wertergebnis<Warnungen> Spiel::BogenUebernehmen(const Entscheidungsbogen& bogen) {
    if (Erlaubnis e = DarfEingeben(); !e) return e;
    TPerioden& slot = innen_->Slot(AktuellePeriode());
    bool anders = false;
    Warnungen warnungen;
    if (BogenartErkennen(bogen) == Bogenart::Spielleitung) {
        TSLParameter& sl = slot.GetSLParameter();
        const auto bisher = [&sl](const Eingabefeld& f) { return LeseBits(FeldZeiger(sl, *f.Feld, f.Index)); };
        const Wertergebnis<std::vector<Zuweisung>> zuweisungen = SpielleitungsbogenLesen(bogen, bisher);
        if (!zuweisungen) return zuweisungen;
        for (const Zuweisung& z : zuweisungen.Wert()) anders = WertSetzen(sl, *z.Feld, z.Bits) || anders;
        warnungen = Plausibilitaetswarnungen(zuweisungen.Wert());
    } else {
        const auto bisher = [&slot](int u, const Eingabefeld& f) {
            return LeseBits(FeldZeiger(slot.GetUNParameter(u - 1), *f.Feld, f.Index));
        };
        const Wertergebnis<std::vector<Importzeile>> zeilen = ImportzeilenLesen(bogen, AnzahlUnternehmen(), bisher);
        if (!zeilen) return zeilen;
        for (const Importzeile& z : zeilen.Wert()) {
            TUNParameter& un = slot.GetUNParameter(z.Unternehmen - 1);
            for (const Zuweisung& w : z.Werte) anders = WertSetzen(un, *w.Feld, w.Bits) || anders;
            for (std::string& w : Plausibilitaetswarnungen(z.Werte, z.Unternehmen)) warnungen.push_back(std::move(w));
        }
    }
    if (anders) innen_->Sim.EingabenGeaendert();
    return warnungen;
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
