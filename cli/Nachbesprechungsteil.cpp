// spindora-qt's debrief: the whole debrief painted into one PDF.
#include "Befehle.h"
#include "BefehleNachbesprechung.h"
#include "Befehlsfehler.h"
#include "Berichtsperiode.h"
#include "Qtteil.h"
#include "Sitzung.h"
#include "druck/Malumgebung.h"
#include "druck/Nachbesprechungsseiten.h"
#include "spiel/Rangfolge.h"
#include "spiel/Verlauf.h"

int NachbesprechungAusgeben(const Aufruf& aufruf, const Befehlsargumente& args, StderrMeldungen& meldungen) {
    const std::string datei = *args.Wert("-o");
    const std::optional<int> periode = PeriodeLesen(args, "debrief");
    Spiel spiel(aufruf.Ordner, meldungen);
    SpielFortsetzen(spiel, Ordnernutzung::Lesen, "debrief");
    Erlaubt(DarfNachbesprechen(spiel, periode), spiel, "debrief");
    const GespeicherteGewichte gewichte = spiel.RangfolgeGewichte();
    Anmerken(gewichte.Hinweis);
    const Verlauf v = *VerlaufLesen(spiel, periode);
    Nachbesprechung n{v, RangfolgeBerechnen(v, v.LetztePeriode(), gewichte.Gewichte), gewichte.Hinweis, {}};
    // A what-if branch beside the game, read as another reader of its folder.
    std::optional<Verlauf> zweig;
    if (const auto daneben = args.Wert("--beside")) {
        Wertergebnis<Verlauf> gelesen = ZweigLesen(spiel, *daneben, v.LetztePeriode(), "spindora-cli debrief");
        // Another program holds it, or it cannot be put right: its message,
        // status 1, as for the game's own folder.
        if (!gelesen && !gelesen.Titel.empty()) throw Befehlsfehler(gelesen.Zeigen(meldungen), StatusKernfehler);
        if (!gelesen) throw Befehlsfehler("debrief: --beside: " + gelesen.Text);
        zweig = std::move(gelesen).Wert();
        n.Zweig = &*zweig;
        n.Zweigname = zweig->Kurs().Kurs;
    }
    const Malumgebung umgebung;
    Verlangen(NachbesprechungSchreiben(datei, n, args.Hat("--force")), "debrief", StatusKernfehler);
    Ausgeben(datei + "\n");
    VeralteteErgebnisseHinweisen(spiel, v.LetztePeriode(), "die Nachbesprechung zeigt");
    return StatusErfolg;
}
