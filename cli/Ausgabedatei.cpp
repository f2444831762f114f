// Writing a command's output file.
#include "Ausgabedatei.h"

#include "Befehlsfehler.h"
#include "model/Dateiausgabe.h"

// Decides whether an output path may be written and then writes it. The check classifies the path
// through AusgabezielPruefen and turns every refusal into a Befehlsfehler that names the path. A
// command can call it alone, ahead of long work, because InDateiSchreiben repeats it before
// writing.
void AusgabezielPruefenOderAbbrechen(const std::filesystem::path& pfad, std::string_view befehl, bool ersetzen) {
    const Ausgabeziel ziel = AusgabezielPruefen(pfad);
    const std::string vorn = std::string(befehl) + ": ";
    switch (ziel.Art) {
        case Ausgabeart::Datei:
            // Only an existing plain file depends on ersetzen; links and other refused kinds stay
            // refused with --force.
            if (!ersetzen)
                throw Befehlsfehler(vorn + "die Datei '" + pfad.string() + "' gibt es schon; --force ersetzt sie");
            return;
        case Ausgabeart::Verweis:
            throw Befehlsfehler(vorn + "in '" + pfad.string() + "' wird nicht geschrieben: " + ziel.Grund +
                                "; einem Verweis folgt das Programm nicht, und es ersetzt ihn auch mit --force "
                                "nicht (einen anderen Namen wählen oder den Verweis entfernen)");
        case Ausgabeart::Andere:
            throw Befehlsfehler(vorn + "in '" + pfad.string() + "' wird nicht geschrieben: " + ziel.Grund);
        case Ausgabeart::Neu:
        case Ausgabeart::Geraet:
        case Ausgabeart::Eigene: return;
    }
}

void InDateiSchreiben(const std::filesystem::path& pfad, std::string_view inhalt, std::string_view befehl,
                      bool ersetzen) {
    AusgabezielPruefenOderAbbrechen(pfad, befehl, ersetzen);
    // The target was acceptable a moment ago, so a failure here is reported with StatusKernfehler,
    // not as a wrong call.
    if (const Ergebnis e = AusgabeSchreiben(pfad, inhalt, ersetzen); !e)
        throw Befehlsfehler(std::string(befehl) + ": " + e.Text, StatusKernfehler);
}
