// Zip archives in memory, as spreadsheet files are made of them: read within
// bounds through libzip (a spreadsheet from outside is untrusted, and a small
// archive can unpack into gigabytes), and written for the program's own files.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/Ergebnis.h"

// The most one entry of a spreadsheet file may unpack to, and all entries
// read from one file together: far more than any sheet of a game needs.
inline constexpr std::size_t GroessterZipeintrag = 16u << 20;
inline constexpr std::size_t GroessteZipsumme = 32u << 20;
// More entries than a spreadsheet file has.
inline constexpr std::size_t MeisteZipeintraege = 10000;

class Zipleser {
public:
    // The archive in bytes (copied). Refused: bytes that are no zip archive,
    // a damaged one, more than MeisteZipeintraege entries.
    static Wertergebnis<Zipleser> Oeffnen(std::string_view bytes);
    ~Zipleser();
    Zipleser(Zipleser&&) noexcept;
    Zipleser& operator=(Zipleser&&) noexcept;

    // Whether the archive has an entry of exactly this name. Names are only
    // looked up, never used for a file.
    bool Hat(std::string_view name) const;
    // The unpacked bytes of the entry. Refused: a missing entry, a damaged
    // one, one that unpacks beyond GroessterZipeintrag, or beyond
    // GroessteZipsumme with what this reader unpacked before (however small
    // the entry claims to be: the bytes are counted as they come).
    Wertergebnis<std::string> Lesen(std::string_view name);

private:
    struct Innen;
    explicit Zipleser(std::unique_ptr<Innen> innen);
    std::unique_ptr<Innen> innen_;
};

// One entry of an archive to write.
struct Zipeintrag {
    std::string Name;
    std::string Inhalt;
    bool Gepackt = true;  // deflated; false stores it as it is (an ODS file's mimetype)
};

// The bytes of an archive of the entries, in their order.
Wertergebnis<std::string> ZipSchreiben(const std::vector<Zipeintrag>& eintraege);
