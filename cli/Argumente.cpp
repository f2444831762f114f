// Reading the command line.
#include "Argumente.h"

#include <algorithm>

#include "Befehlsfehler.h"
#include "spiel/Werteingabe.h"

// Reads the command line in two stages that share one Aufruf. AufrufLesen takes the program's own
// options up to the first argument that is no option, makes that the command and keeps the rest
// unread. BefehlsargumenteLesen later matches that rest against the list the command passes in. It
// can still change the folder, so a command has to call it before it opens aufruf.Ordner. Wrong
// input leaves either stage as Befehlsfehler, and NummerLesen does the same for numeric values.
Aufruf AufrufLesen(int argc, char** argv) {
    Aufruf aufruf;
    aufruf.Programmaufruf.assign(argv, argv + argc);
    int i = 1;
    for (; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "-C") {
            if (i + 1 >= argc) throw Befehlsfehler("-C: der Name des Simulationsordners fehlt");
            aufruf.Ordner = argv[++i];
        } else if (a.substr(0, 2) == "-C") {
            // The attached form: "-Cspiel" gives the folder "spiel".
            aufruf.Ordner = std::string(a.substr(2));
        } else if (a == "--help" || a == "-h") {
            aufruf.Hilfe = true;
        } else if (a == "--version") {
            aufruf.Version = true;
        } else if (a == "--describe") {
            aufruf.Beschreibung = true;
        } else if (!a.empty() && a[0] == '-') {
            throw Befehlsfehler("unbekannte Option '" + std::string(a) + "' (siehe spindora-cli --help)");
        } else {
            // An empty argument ends the options too and is then taken as the command.
            break;
        }
    }
    if (i < argc) {
        aufruf.Befehl = argv[i++];
        for (; i < argc; ++i) aufruf.Argumente.emplace_back(argv[i]);
    }
    return aufruf;
}

// nullopt means the option was not given; a flag that was given yields an empty string.
std::optional<std::string> Befehlsargumente::Wert(std::string_view name) const {
    auto it = Optionen.find(name);
    if (it == Optionen.end()) return std::nullopt;
    return it->second;
}

Befehlsargumente BefehlsargumenteLesen(Aufruf& aufruf, std::initializer_list<Option> erlaubt) {
    Befehlsargumente ergebnis;
    const std::vector<std::string>& args = aufruf.Argumente;
    if (args.size() == 1 && args.front() == kOptionenfrage) throw Optionenliste{{erlaubt.begin(), erlaubt.end()}};
    const std::string befehl = aufruf.Befehl;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            ergebnis.Hilfe = true;
            continue;
        }
        if (a == "-C") {
            if (i + 1 >= args.size()) throw Befehlsfehler("-C: der Name des Simulationsordners fehlt");
            aufruf.Ordner = args[++i];
            continue;
        }
        // A lone "-" and anything like "-5" count as operands, so no option name may begin with a
        // digit after its dash.
        if (a.size() < 2 || a[0] != '-' || (a[1] >= '0' && a[1] <= '9')) {
            ergebnis.Operanden.push_back(a);
            continue;
        }
        const std::size_t gleich = a.find('=');
        // Without "=", gleich is npos and substr returns the whole argument; "--company=2" gives
        // "--company".
        const std::string name = a.substr(0, gleich);
        const auto option =
            std::find_if(erlaubt.begin(), erlaubt.end(), [&](const Option& o) { return o.Name == name; });
        if (option == erlaubt.end())
            throw Befehlsfehler(befehl + ": unbekannte Option '" + name + "' (siehe spindora-cli help " + befehl + ")");
        // emplace below would silently keep the first value, so a repeat has to be caught here.
        if (ergebnis.Hat(name)) throw Befehlsfehler(befehl + ": die Option " + name + " ist doppelt angegeben");
        std::string wert;
        if (option->MitWert) {
            // "--company=" passes with an empty value; only a missing next argument counts as a
            // missing value. That next argument is taken as it stands, even with a leading dash.
            if (gleich != std::string::npos) wert = a.substr(gleich + 1);
            else if (i + 1 < args.size()) wert = args[++i];
            else throw Befehlsfehler(befehl + ": zur Option " + name + " fehlt der Wert");
        } else if (gleich != std::string::npos) {
            throw Befehlsfehler(befehl + ": die Option " + name + " nimmt keinen Wert");
        }
        ergebnis.Optionen.emplace(name, wert);
    }
    return ergebnis;
}

int NummerLesen(std::string_view text, int von, int bis, std::string_view was) {
    const Wertergebnis<int> zahl = NummerPruefen(text, von, bis, was);
    if (!zahl) throw Befehlsfehler(zahl.Text);
    return zahl.Wert();
}
