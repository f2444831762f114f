// The names of the periods.
#include "spiel/Periodennamen.h"

std::string Periodenbezeichnung(int periode) {
    if (periode == 0) return "Anfangssituation";
    return "Geschäftsjahr " + std::to_string(GeschaeftsjahrDerPeriode(periode));
}
