// The persistent classes of the system and their streamers.
#pragma once

#include "Objektstrom.h"
#include "model/TPeriodenData.h"

// The start data as a persistent object: TPeriodenData itself is a plain value
// record, so the stream carries it in this shell under its own class name
// "TPeriodenData".
struct TPeriodenDataObjekt final : TStreamableBase {
    TPeriodenData Daten;
    TPeriodenDataObjekt() = default;
    explicit TPeriodenDataObjekt(const TPeriodenData& d) : Daten(d) {}
};

// The streamer of "TParameter", whose data (Periode) every record writes as
// its base data.
const Streamer& TParameterStreamer();
