// The workbook module's Office Open XML workbook (.xlsx), written with
// libxlsxwriter into a file (the only place it writes to).
#include <xlsxwriter.h>

#include <map>
#include <utility>

#include "spiel/mappen/Modulteile.h"

namespace {

// The number format of a number with stellen decimals: "0.000", "General".
std::string Zahlformat(int stellen) {
    // A negative count means no fixed decimals and is also used for text cells; 2 gives "0.00".
    if (stellen < 0) return "General";
    return stellen == 0 ? "0" : "0." + std::string(static_cast<std::size_t>(stellen), '0');
}

}  // namespace

bool XlsxDateiSchreiben(const Tabellenblatt& blatt, const std::vector<double>& breiten,
                        const std::filesystem::path& datei, const std::filesystem::path& hilfsordner) {
    lxw_workbook_options optionen{};
    std::string tmp = hilfsordner.string();
    // libxlsxwriter puts its intermediate files here, in the folder that XlsxSchreiben removes
    // afterwards.
    optionen.tmpdir = tmp.data();
    lxw_workbook* mappe = workbook_new_opt(datei.c_str(), &optionen);
    if (!mappe) return false;
    // A sheet's name holds at most 31 characters and none of []:*?/\.
    std::string name = blatt.Name.empty() ? "Bogen" : blatt.Name.substr(0, 31);
    lxw_worksheet* tabelle = workbook_add_worksheet(mappe, name.c_str());
    if (!tabelle) {
        // Closing is also what frees the workbook.
        workbook_close(mappe);
        return false;
    }
    // One format per pair of decimals and bold, shared by all cells that need it. The workbook
    // owns the formats and frees them on closing.
    std::map<std::pair<int, bool>, lxw_format*> formate;
    auto format = [&](int stellen, bool fett) {
        lxw_format*& f = formate[{stellen, fett}];
        if (!f) {
            f = workbook_add_format(mappe);
            format_set_num_format(f, Zahlformat(stellen).c_str());
            if (fett) format_set_bold(f);
        }
        return f;
    };
    // In the loop the write stands left of "&& gut", so later cells are still written after a
    // failure and the failure is remembered. A number takes precedence over text, and cells with
    // neither are skipped.
    bool gut = true;
    for (std::size_t z = 0; z < blatt.Zeilen.size(); ++z)
        for (std::size_t s = 0; s < blatt.Zeilen[z].size(); ++s) {
            const Tabellenzelle& zelle = blatt.Zeilen[z][s];
            const bool fett = z == blatt.Kopfzeile;
            const auto zeile = static_cast<lxw_row_t>(z);
            const auto spalte = static_cast<lxw_col_t>(s);
            if (zelle.Zahl)
                gut = worksheet_write_number(tabelle, zeile, spalte, *zelle.Zahl, format(zelle.Stellen, fett)) ==
                          LXW_NO_ERROR &&
                      gut;
            else if (!zelle.Text.empty())
                gut = worksheet_write_string(tabelle, zeile, spalte, zelle.Text.c_str(), format(-1, fett)) ==
                          LXW_NO_ERROR &&
                      gut;
        }
    for (std::size_t s = 0; s < breiten.size(); ++s)
        worksheet_set_column(tabelle, static_cast<lxw_col_t>(s), static_cast<lxw_col_t>(s), breiten[s], nullptr);
    // Keeps the rows up to and including the header in view: header index 2 freezes three rows.
    // Skipped when no row follows it.
    if (blatt.Kopfzeile + 1 < blatt.Zeilen.size())
        worksheet_freeze_panes(tabelle, static_cast<lxw_row_t>(blatt.Kopfzeile + 1), 0);
    // Closing writes the file and frees the workbook, so it stands first and runs even when gut is
    // false.
    return workbook_close(mappe) == LXW_NO_ERROR && gut;
}
