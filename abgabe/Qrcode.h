// QR codes of the hand-in's addresses (libqrencode), for the lecturer's
// window, the terminal of `spindora-cli serve` and the teams' slips.
#pragma once

#include <QImage>
#include <string>
#include <string_view>
#include <vector>

// The modules of the QR code of text, row by row (true: dark), without the
// quiet zone; error correction level M. Empty when text does not fit.
std::vector<std::vector<bool>> QrModule(std::string_view text);

// The code as a picture: modul pixels per module and a quiet zone of four
// modules, black on white.
QImage QrBild(std::string_view text, int modul);

// The code for a terminal: two rows of modules per line in half blocks
// (U+2580, U+2584, U+2588), dark on light as a terminal shows it inverted
// or not, with its quiet zone.
std::string QrText(std::string_view text);
