// Today's date and the time of day as the reports print them in the page frame.
#pragma once

#include <functional>
#include <string>

struct Zeitpunkt {
    int Tag = 1;
    int Monat = 1;
    int Jahr = 2000;
    int Stunde = 0;
    int Minute = 0;
};

// The local date and time of the machine.
Zeitpunkt JetztLokal();

// A source of the current time; reports hold one so that tests can fix it.
using Zeitquelle = std::function<Zeitpunkt()>;

// "TT.MM.JJJJ": two-digit day and month, four-digit year.
std::string Datum(const Zeitpunkt& z);
// "HH:MM": two-digit hours and minutes.
std::string Uhrzeit(const Zeitpunkt& z);

inline std::string Datum() { return Datum(JetztLokal()); }
inline std::string Uhrzeit() { return Uhrzeit(JetztLokal()); }
