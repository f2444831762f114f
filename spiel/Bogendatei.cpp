// Reading a sheet file: bytes, kind, table.
#include "spiel/Bogendatei.h"

#include <optional>
#include <utility>

#include "model/Dateilesen.h"
#include "model/Zeichensatz.h"
#include "spiel/CsvLeser.h"
#include "spiel/Tabellenleser.h"
#include "spiel/Utf16.h"
#include "spiel/Zipdatei.h"

std::string BogenUtf8(std::string_view bytes) {
    if (std::optional<std::string> utf8 = Utf16NachUtf8(bytes)) return std::move(*utf8);
    if (!IstUtf8(bytes)) return Cp1252NachUtf8(bytes);
    return std::string(bytes);
}

Wertergebnis<Entscheidungsbogen> BogenLesen(std::string_view bytes) {
    Wertergebnis<Entscheidungsbogen> gelesen = Ergebnis::Abgelehnt("");
    if (bytes.starts_with("PK\x03\x04")) {
        // A workbook: an OpenDocument names its type first, an Office Open
        // XML package lists its content types.
        Wertergebnis<Zipleser> zip = Zipleser::Oeffnen(bytes);
        if (!zip) return zip;
        if (zip.Wert().Hat("mimetype") || zip.Wert().Hat("content.xml")) gelesen = OdsLesen(bytes);
        else if (zip.Wert().Hat("[Content_Types].xml")) gelesen = XlsxLesen(bytes);
        else return Ergebnis::Abgelehnt("die Datei ist ein Zip-Archiv, aber weder eine xlsx- noch eine ods-Tabelle");
    } else {
        gelesen = CsvLesen(BogenUtf8(bytes));
    }
    if (!gelesen) return gelesen;
    if (Ergebnis e = TitelzeileAbtrennen(gelesen.Wert()); !e) return e;
    return gelesen;
}

Wertergebnis<Entscheidungsbogen> BogendateiLesen(const std::filesystem::path& datei) {
    // Through the one reader of the program: a folder, a pipe or a device is
    // refused without being opened for reading, and so is a file beyond the
    // bound, whose end would be lost.
    const Gelesen bytes = DateiEinlesen(datei);
    if (!bytes) return Ergebnis::Abgelehnt(Nichtlesbar(datei, bytes.Grund));
    Wertergebnis<Entscheidungsbogen> gelesen = BogenLesen(*bytes.Inhalt);
    if (!gelesen) return Ergebnis::Abgelehnt("die Datei '" + datei.string() + "': " + gelesen.Text);
    return gelesen;
}
