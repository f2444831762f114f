// The slips the lecturer hands the teams: for each company its number (and
// team name), the address to open, its code, and a QR code of the address
// with the code, which logs the team in when a phone opens it. Six slips on
// an A4 page, two columns of three, with lines to cut along.
#pragma once

#include <QByteArray>
#include <string>
#include <vector>

struct Teamzettel {
    int Unternehmen = 0;  // 0-based
    std::string Teamname;
    std::string Adresse;  // "http://192.168.1.20:8080/"
    std::string Code;     // written form
};

// The address a slip's QR code holds: the address with the code.
std::string Anmeldeadresse(const Teamzettel& zettel);

// The slips as a PDF file's bytes (its text layer readable: pdftotext finds
// company, address and code).
QByteArray TeamzettelPdf(const std::vector<Teamzettel>& zettel);
