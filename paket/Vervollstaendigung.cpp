// The bash completion as a script.
#include "Vervollstaendigung.h"

#include <stdexcept>

namespace {

// A word list for compgen -W inside single quotes.
std::string Liste(const std::vector<std::string>& woerter) {
    std::string aus;
    for (const std::string& w : woerter) {
        // Single quotes keep the shell from touching the list, but compgen -W splits and expands
        // it once more. A blank would therefore make two words of one, and a dollar sign,
        // backquote, backslash or double quote would be interpreted; a single quote would end the
        // string.
        if (w.find_first_of("' \t\n\\$`\"") != std::string::npos)
            throw std::runtime_error("Wort ohne sichere Schreibweise für die Vervollständigung: " + w);
        aus += (aus.empty() ? "" : " ") + w;
    }
    return "'" + aus + "'";
}

// What completes the value of a placeholder, as lines of the script
// (indented for a case branch); empty when nothing can be offered.
std::string Werte(const std::string& platzhalter, const Programmtexte& t) {
    if (platzhalter == "DATEI") return "_filedir";
    if (platzhalter == "ORDNER") return "_filedir -d";
    if (platzhalter == "N") return "COMPREPLY=($(compgen -W '1 2 3 4 5 6' -- \"$cur\"))";
    if (platzhalter == "BEFEHL") {
        std::vector<std::string> namen;
        for (const Befehlsangabe& b : t.Befehle) namen.push_back(b.Name);
        return "COMPREPLY=($(compgen -W " + Liste(namen) + " -- \"$cur\"))";
    }
    if (platzhalter == "ART") {
        std::vector<std::string> namen;
        for (const Berichtsangabe& b : t.Berichte) {
            // A report can be completed by its name or by one of its Beinamen, all in one list.
            namen.push_back(b.Name);
            namen.insert(namen.end(), b.Beinamen.begin(), b.Beinamen.end());
        }
        return "COMPREPLY=($(compgen -W " + Liste(namen) + " -- \"$cur\"))";
    }
    // Once the word holds "=", the value is free text and nothing is offered. Before that, -S =
    // appends the sign and nospace keeps the cursor right behind it. The blanks around --leader
    // make it match as a whole word only.
    if (platzhalter == "FELD=WERT")
        return "[[ $cur == *=* ]] && return\n"
               "local felder=" +
               Liste(t.Unternehmensfelder) +
               "\n"
               "[[ \" ${words[*]} \" == *\" --leader \"* ]] && felder=" +
               Liste(t.Spielleitungsfelder) +
               "\n"
               "compopt -o nospace\n"
               "COMPREPLY=($(compgen -S = -W \"$felder\" -- \"$cur\"))";
    // The cd runs in a command substitution, so the user's shell keeps its folder, and compgen -d
    // yields bare names instead of paths.
    if (platzhalter == "NAME")
        return "local sicherungen=\"$ordner/" + t.Sicherungsordner +
               "\"\n"
               "[[ -d $sicherungen ]] && COMPREPLY=($(cd -- \"$sicherungen\" && compgen -d -- \"$cur\"))";
    return {};
}

// Ends each line with a line feed, whether or not the text did: "a\nb" with an indent of two
// blanks becomes "  a\n  b\n". Empty text stays empty.
std::string Eingerueckt(const std::string& text, const std::string& einzug) {
    std::string aus;
    std::size_t anfang = 0;
    while (anfang < text.size()) {
        std::size_t ende = text.find('\n', anfang);
        if (ende == std::string::npos) ende = text.size();
        aus += einzug + text.substr(anfang, ende - anfang) + "\n";
        anfang = ende + 1;
    }
    return aus;
}

}  // namespace

std::string Vervollstaendigung(const Programmtexte& t) {
    std::vector<std::string> befehle, vorne;
    for (const Befehlsangabe& b : t.Befehle) befehle.push_back(b.Name);
    for (const Optionsangabe& o : t.CliOptionen) vorne.push_back(o.Name);

    // The loop stops before the word being typed, so that word never counts as the command. For
    // "-C spiele report" followed by a new word, i = 1 takes "spiele" as the folder and skips it,
    // and "report" becomes befehl. The pattern -C?* has to stand before -*, because case takes the
    // first match. The -n = keeps FELD=WERT in one word, which the test for "=" in Werte relies
    // on.
    std::string s =
        "# bash completion for spindora-cli                         -*- shell-script -*-\n"
        "# Made by the build from the program's own description (spindora-cli --describe).\n"
        "\n"
        "_spindora_cli()\n"
        "{\n"
        "    local cur prev words cword\n"
        "    _init_completion -n = || return\n"
        "\n"
        "    # The folder (-C, before or after the command) and the command.\n"
        "    local ordner=. befehl= i\n"
        "    for ((i = 1; i < cword; i++)); do\n"
        "        case ${words[i]} in\n"
        "            -C) ((i + 1 < cword)) && ordner=${words[i + 1]}; ((i++)) ;;\n"
        "            -C?*) ordner=${words[i]#-C} ;;\n"
        "            -*) ;;\n"
        "            *) [[ -z $befehl ]] && befehl=${words[i]} ;;\n"
        "        esac\n"
        "    done\n"
        "    __expand_tilde_by_ref ordner\n"
        "    [[ $prev == -C ]] && { _filedir -d; return; }\n"
        "\n"
        "    if [[ -z $befehl ]]; then\n"
        "        if [[ $cur == -* ]]; then\n"
        "            COMPREPLY=($(compgen -W " +
        Liste(vorne) +
        " -- \"$cur\"))\n"
        "        else\n"
        "            COMPREPLY=($(compgen -W " +
        Liste(befehle) +
        " -- \"$cur\"))\n"
        "        fi\n"
        "        return\n"
        "    fi\n"
        "\n"
        "    case $befehl in\n";
    // One case branch per command, in this order: the value of the option just before the cursor,
    // then option names, then the operand.
    for (const Befehlsangabe& b : t.Befehle) {
        std::vector<std::string> optionen = {"--help", "-C"};
        std::string wertfaelle;
        for (const Optionsangabe& o : b.Optionen) {
            optionen.push_back(o.Name);
            // Only an option with a placeholder gets a case on $prev; after a switch the next word
            // completes as an operand. The return stands even when Werte offers nothing, so that
            // operands are not proposed where a value is due.
            if (!o.Wert.empty())
                wertfaelle += "                " + o.Name + ")\n" +
                              Eingerueckt(Werte(o.Wert, t), "                    ") + "                    return ;;\n";
        }
        std::string operand;
        // The first operand's placeholder serves for every word of the command that is neither an
        // option nor an option's value.
        if (!b.Operanden.empty()) operand = Werte(b.Operanden.front(), t);
        s += "        " + b.Name + ")\n";
        if (!wertfaelle.empty()) s += "            case $prev in\n" + wertfaelle + "            esac\n";
        s += "            if [[ $cur == -* ]]; then\n"
             "                COMPREPLY=($(compgen -W " +
             Liste(optionen) +
             " -- \"$cur\"))\n"
             "                return\n"
             "            fi\n";
        // Without an operand, or with a placeholder Werte does not know, the branch completes
        // options and their values only.
        if (!operand.empty()) s += Eingerueckt(operand, "            ");
        s += "            ;;\n";
    }
    s += "    esac\n"
         "} &&\n"
         "    complete -F _spindora_cli spindora-cli\n";
    return s;
}
