// Today's date and the time of day for the page frame of the reports.
#include "reports/Uhr.h"

#include <cstdio>
#include <ctime>

Zeitpunkt JetztLokal() {
    const std::time_t jetzt = std::time(nullptr);
    std::tm lokal{};
    localtime_r(&jetzt, &lokal);
    return {lokal.tm_mday, lokal.tm_mon + 1, lokal.tm_year + 1900, lokal.tm_hour, lokal.tm_min};
}

std::string Datum(const Zeitpunkt& z) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", z.Tag, z.Monat, z.Jahr);
    return text;
}

std::string Uhrzeit(const Zeitpunkt& z) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", z.Stunde, z.Minute);
    return text;
}
