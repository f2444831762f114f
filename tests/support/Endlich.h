// Whether every float of a company record is a finite number.
#pragma once

#include <cmath>
#include <cstring>
#include <string>

#include "model/Feldtabelle.h"

// Names the first float field of a company record that holds NaN or
// infinity (as "Name[element]"); empty when all are finite.
inline std::string NichtEndlich(const TUNWerte& w) {
    for (const Feldbeschreibung& f : UNFelder()) {
        if (f.Typ != Feldtyp::Gleitkomma) continue;
        for (std::size_t k = 0; k < f.Anzahl; ++k) {
            float x;
            std::memcpy(&x, FeldZeiger(w, f, k), 4);
            if (!std::isfinite(x)) return std::string(f.Name) + "[" + std::to_string(k) + "]";
        }
    }
    return "";
}
