// Writing an Office Open XML workbook (.xlsx) with libxlsxwriter, in the
// workbook module (spiel/Mappenmodul.h). It writes only to a file, so the
// workbook is made in a private temporary folder and its bytes handed on;
// the file the user names is written by the one rule for output files of the
// front ends, like any other sheet.
#include <stdlib.h>

#include <filesystem>
#include <system_error>

#include "model/Dateilesen.h"
#include "spiel/Mappenmodul.h"
#include "spiel/TabellenschreiberInnen.h"

namespace {

// A temporary folder of this process, removed with everything in it.
struct Arbeitsordner {
    std::filesystem::path Pfad;
    Arbeitsordner() {
        std::string vorlage = (std::filesystem::temp_directory_path() / "spindora-xlsx-XXXXXX").string();
        if (mkdtemp(vorlage.data())) Pfad = vorlage;
    }
    ~Arbeitsordner() {
        std::error_code fehler;
        if (!Pfad.empty()) std::filesystem::remove_all(Pfad, fehler);
    }
};

}  // namespace

Wertergebnis<std::string> XlsxSchreiben(const Tabellenblatt& blatt) {
    const Wertergebnis<const Mappenfunktionen*> modul = Mappenmodul();
    if (!modul) return modul;
    const Ergebnis fehlschlag = Ergebnis::Abgelehnt("die xlsx-Arbeitsmappe lässt sich nicht schreiben");
    const Arbeitsordner ordner;
    if (ordner.Pfad.empty()) return fehlschlag;
    const std::filesystem::path datei = ordner.Pfad / "bogen.xlsx";
    if (!modul.Wert()->XlsxDateiSchreiben(blatt, Spaltenbreiten(blatt), datei, ordner.Pfad)) return fehlschlag;
    const std::optional<std::string> bytes = DateiLesen(datei);
    if (!bytes || bytes->size() >= GroessteDatei) return fehlschlag;
    return *bytes;
}
