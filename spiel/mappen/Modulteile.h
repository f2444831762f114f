// The functions of the workbook module that its table (Mappentabelle.cpp)
// hands out; spiel/Mappenmodul.h says what each does.
#pragma once

#include "spiel/Mappenmodul.h"

Wertergebnis<Zipgriff*> ZipOeffnen(std::string_view bytes);
void ZipSchliessen(Zipgriff* griff);
bool ZipHat(const Zipgriff* griff, std::string_view name);
Wertergebnis<std::string> ZipLesen(Zipgriff* griff, std::string_view name);
Wertergebnis<std::string> ZipPacken(const std::vector<Zipeintrag>& eintraege);
bool XlsxDateiSchreiben(const Tabellenblatt& blatt, const std::vector<double>& breiten,
                        const std::filesystem::path& datei, const std::filesystem::path& hilfsordner);
