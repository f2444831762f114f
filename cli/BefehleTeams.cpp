// The command of the teams' names: teams lists them, teams N=NAME ... sets
// them.
#include "Befehle.h"
#include "Befehlsfehler.h"
#include "Sitzung.h"
#include "model/Zeichensatz.h"

int BefehlTeams(Aufruf& aufruf, StderrMeldungen& meldungen) {
    const Befehlsargumente args = BefehlsargumenteLesen(aufruf, {});
    if (HilfeGezeigt(args, "teams")) return StatusErfolg;
    // N=NAME for every operand, read before the game is touched.
    std::vector<std::pair<std::string, std::string>> gegeben;
    for (const std::string& op : args.Operanden) {
        // The first "=" separates, so 2=A=B gives company 2 the name A=B, and 2= gives it an empty
        // name, which deletes the old one.
        const std::size_t gleich = op.find('=');
        if (gleich == std::string::npos)
            throw Befehlsfehler("teams: '" + op + "' ist keine Zuweisung, erwartet N=NAME");
        gegeben.push_back({op.substr(0, gleich), op.substr(gleich + 1)});
    }
    Spiel spiel(aufruf.Ordner, meldungen);
    // Listing takes the folder for reading; as soon as one operand is given it is taken for
    // changes.
    SpielFortsetzen(spiel, gegeben.empty() ? Ordnernutzung::Lesen : Ordnernutzung::Aendern, "teams");
    if (!gegeben.empty()) {
        Erlaubt(spiel.DarfTeamsSetzen(), spiel, "teams");
        // The numbers are converted this late because their upper limit, the number of companies,
        // comes from the loaded game. They are read before TeamnamenSetzen, so one wrong number
        // sets no name.
        std::vector<std::pair<int, std::string>> namen;
        for (const auto& [nummer, name] : gegeben)
            namen.push_back({NummerLesen(nummer, 1, spiel.AnzahlUnternehmen(), "teams: Unternehmen"), name});
        Verlangen(spiel.TeamnamenSetzen(namen), "teams");
    } else if (const std::string hinweis = spiel.TeamdateiHinweis(); !hinweis.empty()) {
        Warnen(std::vector<std::string>{hinweis}, "teams");
    }
    std::string text;
    for (int u = 0; u < spiel.AnzahlUnternehmen(); ++u) {
        // A company without a name still gets its line with the number.
        const std::string name = spiel.Teamname(u);
        text += std::to_string(u + 1) + (name.empty() ? "" : " " + Steuerzeichenfrei(name)) + "\n";
    }
    Ausgeben(text);
    return StatusErfolg;
}
