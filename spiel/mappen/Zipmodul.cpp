// The workbook module's zip archives through libzip, held in memory.
#include <zip.h>

#include <memory>
#include <utility>

#include "spiel/mappen/Modulteile.h"

namespace {

// Reads and writes zip archives wholly in memory. Opening copies the caller's bytes into a heap
// handle that libzip reads from; lookups and reads go through this handle, which also sums the
// unpacked bytes over its reads, until ZipSchliessen frees it. Packing needs no handle: it builds
// a new archive in a buffer source and reads the finished bytes back. A failure comes back as a
// refusal with a German message.
const char* const keinArchiv = "die Datei ist kein lesbares Zip-Archiv (xlsx und ods sind solche)";

struct ArchivSchliessen {
    void operator()(zip_t* z) const { zip_discard(z); }
};
struct QuelleFreigeben {
    void operator()(zip_source_t* q) const { zip_source_free(q); }
};
struct DateiSchliessen {
    void operator()(zip_file_t* d) const { zip_fclose(d); }
};

}  // namespace

// Members are destroyed in reverse order, so Archiv is discarded before the Bytes it reads from;
// swapping the two would break that.
struct Zipgriff {
    std::string Bytes;  // libzip reads from them for as long as the archive is open
    std::unique_ptr<zip_t, ArchivSchliessen> Archiv;
    std::size_t Gelesen = 0;
};

Wertergebnis<Zipgriff*> ZipOeffnen(std::string_view bytes) {
    auto innen = std::make_unique<Zipgriff>();
    innen->Bytes = std::string(bytes);
    zip_error_t fehler;
    zip_error_init(&fehler);
    // The 0 leaves the buffer with the handle: libzip neither copies nor frees it, so Bytes must
    // not change afterwards.
    zip_source_t* quelle = zip_source_buffer_create(innen->Bytes.data(), innen->Bytes.size(), 0, &fehler);
    zip_error_fini(&fehler);
    if (!quelle) return Ergebnis::Abgelehnt(keinArchiv);
    zip_error_init(&fehler);
    zip_t* archiv = zip_open_from_source(quelle, ZIP_RDONLY | ZIP_CHECKCONS, &fehler);
    zip_error_fini(&fehler);
    if (!archiv) {
        zip_source_free(quelle);  // the archive owns it only once opened
        return Ergebnis::Abgelehnt(keinArchiv);
    }
    innen->Archiv.reset(archiv);
    const zip_int64_t anzahl = zip_get_num_entries(archiv, 0);
    if (anzahl < 0 || static_cast<std::size_t>(anzahl) > MeisteZipeintraege)
        return Ergebnis::Abgelehnt("das Zip-Archiv hat mehr als " + std::to_string(MeisteZipeintraege) +
                                   " Einträge, so viele hat keine Tabellendatei");
    // The caller now owns the handle and has to pass it to ZipSchliessen.
    return innen.release();
}

void ZipSchliessen(Zipgriff* griff) { delete griff; }

bool ZipHat(const Zipgriff* griff, std::string_view name) {
    // The result is an index or -1, and the first entry has index 0, hence >= 0. The copy supplies
    // the terminating zero that a string_view may lack.
    return zip_name_locate(griff->Archiv.get(), std::string(name).c_str(), 0) >= 0;
}

Wertergebnis<std::string> ZipLesen(Zipgriff* griff, std::string_view name) {
    const std::string n(name);
    const std::string ort = "der Eintrag '" + n + "' des Zip-Archivs";
    std::unique_ptr<zip_file_t, DateiSchliessen> datei(zip_fopen(griff->Archiv.get(), n.c_str(), 0));
    if (!datei) return Ergebnis::Abgelehnt(ort + " fehlt oder lässt sich nicht entpacken");
    std::string inhalt;
    char puffer[1 << 16];
    for (;;) {
        // An entry of 150,000 bytes may come as 65,536, 65,536 and 18,928, then 0 for the end. An
        // empty entry gives 0 at once and returns an empty string, not a refusal.
        const zip_int64_t stueck = zip_fread(datei.get(), puffer, sizeof puffer);
        if (stueck < 0) return Ergebnis::Abgelehnt(ort + " ist beschädigt");
        if (stueck == 0) break;
        inhalt.append(puffer, static_cast<std::size_t>(stueck));
        // Never reset, so reading the same entry twice counts twice towards GroessteZipsumme.
        griff->Gelesen += static_cast<std::size_t>(stueck);
        // Counted as the bytes come: a declared size may lie.
        if (inhalt.size() > GroessterZipeintrag || griff->Gelesen > GroessteZipsumme)
            return Ergebnis::Abgelehnt(ort + " entpackt sich zu mehr als " +
                                       std::to_string(inhalt.size() > GroessterZipeintrag ? GroessterZipeintrag >> 20
                                                                                          : GroessteZipsumme >> 20) +
                                       " MiB; so groß ist keine Tabelle eines Spiels");
    }
    return inhalt;
}

Wertergebnis<std::string> ZipPacken(const std::vector<Zipeintrag>& eintraege) {
    const Ergebnis fehlschlag = Ergebnis::Abgelehnt("das Zip-Archiv lässt sich nicht zusammenstellen");
    zip_error_t fehler;
    zip_error_init(&fehler);
    std::unique_ptr<zip_source_t, QuelleFreigeben> ziel(zip_source_buffer_create(nullptr, 0, 0, &fehler));
    zip_error_fini(&fehler);
    if (!ziel) return fehlschlag;
    // The archive takes the source over; kept, it holds the bytes after the close.
    zip_source_keep(ziel.get());
    zip_error_init(&fehler);
    std::unique_ptr<zip_t, ArchivSchliessen> archiv(zip_open_from_source(ziel.get(), ZIP_TRUNCATE, &fehler));
    zip_error_fini(&fehler);
    if (!archiv) return fehlschlag;
    for (const Zipeintrag& e : eintraege) {
        // Again without a copy: libzip reads e.Inhalt in zip_close, so eintraege must stay
        // unchanged until then.
        zip_source_t* quelle = zip_source_buffer(archiv.get(), e.Inhalt.data(), e.Inhalt.size(), 0);
        if (!quelle) return fehlschlag;
        // On success the archive owns quelle; on failure it is still ours to free. A repeated name
        // fails here, as ZIP_FL_OVERWRITE is not set, and refuses the whole list.
        const zip_int64_t index = zip_file_add(archiv.get(), e.Name.c_str(), quelle, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(quelle);
            return fehlschlag;
        }
        if (zip_set_file_compression(archiv.get(), static_cast<zip_uint64_t>(index),
                                     e.Gepackt ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0) != 0)
            return fehlschlag;
    }
    // The entries are compressed and written here. If that fails the archive stays open, and its
    // guard discards it.
    if (zip_close(archiv.get()) != 0) return fehlschlag;
    (void)archiv.release();  // closed: zip_close freed it
    zip_stat_t st;
    if (zip_source_stat(ziel.get(), &st) != 0 || zip_source_open(ziel.get()) != 0) return fehlschlag;
    std::string bytes(static_cast<std::size_t>(st.size), '\0');
    const zip_int64_t n = zip_source_read(ziel.get(), bytes.data(), st.size);
    zip_source_close(ziel.get());
    if (n < 0 || static_cast<zip_uint64_t>(n) != st.size) return fehlschlag;
    return bytes;
}
