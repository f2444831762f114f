// How the program names a period for people: period 0 is the predefined
// initial situation, the periods 1 to 6 are played, and the reports head
// period k as the business year 2000 + k.
#pragma once

#include <string>

inline constexpr int GeschaeftsjahrDerPeriode(int periode) { return 2000 + periode; }

// "Anfangssituation" for period 0, "Geschäftsjahr 2003" for period 3.
std::string Periodenbezeichnung(int periode);
