// Zip archives through the workbook module (spiel/Mappenmodul.h), which
// holds libzip.
#include "spiel/Zipdatei.h"

#include <utility>

#include "spiel/Mappenmodul.h"

// Forwards archive work to the workbook module's function table. Oeffnen gets the table and a
// handle, and an Innen owns that handle for as long as the reader lives. Hat and Lesen pass it
// back to the same table, and the destructor closes it, which is why Innen cannot be copied.
struct Zipleser::Innen {
    const Mappenfunktionen* Modul;
    Zipgriff* Griff;
    Innen(const Mappenfunktionen* modul, Zipgriff* griff) : Modul(modul), Griff(griff) {}
    Innen(const Innen&) = delete;
    Innen& operator=(const Innen&) = delete;
    ~Innen() { Modul->ZipSchliessen(Griff); }
};

Zipleser::Zipleser(std::unique_ptr<Innen> innen) : innen_(std::move(innen)) {}
// Defaulted here because deleting an Innen needs its full definition.
Zipleser::~Zipleser() = default;
Zipleser::Zipleser(Zipleser&&) noexcept = default;
Zipleser& Zipleser::operator=(Zipleser&&) noexcept = default;

Wertergebnis<Zipleser> Zipleser::Oeffnen(std::string_view bytes) {
    const Wertergebnis<const Mappenfunktionen*> modul = Mappenmodul();
    if (!modul) return modul;
    Wertergebnis<Zipgriff*> griff = modul.Wert()->ZipOeffnen(bytes);
    if (!griff) return griff;
    // From here on the Innen closes the handle. A reader that was moved from has none and must not
    // be used.
    return Zipleser(std::make_unique<Innen>(modul.Wert(), griff.Wert()));
}

bool Zipleser::Hat(std::string_view name) const { return innen_->Modul->ZipHat(innen_->Griff, name); }

Wertergebnis<std::string> Zipleser::Lesen(std::string_view name) {
    return innen_->Modul->ZipLesen(innen_->Griff, name);
}

Wertergebnis<std::string> ZipSchreiben(const std::vector<Zipeintrag>& eintraege) {
    const Wertergebnis<const Mappenfunktionen*> modul = Mappenmodul();
    if (!modul) return modul;
    return modul.Wert()->ZipSchreiben(eintraege);
}
