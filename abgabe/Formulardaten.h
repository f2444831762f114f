// The parts of a request the hand-in reads, decoded by Qt (QUrlQuery for
// the query and the form body, the request's own header lookup): bounded, so
// that a request can hold no more than a form of this server does.
#pragma once

#include <QByteArray>
#include <QString>

#include "abgabe/Kursraum.h"

// A form's body or a query at most this long, with at most this many fields;
// a longer value is cut (the check then refuses it as too long).
inline constexpr qsizetype GroessterFormulartext = 8 * 1024;
inline constexpr std::size_t GroessteFeldzahl = 40;
inline constexpr std::size_t GroessterFeldtext = 64;

// The fields of a query or of an application/x-www-form-urlencoded body, in
// their order ('+' as a blank, percent escapes decoded, invalid UTF-8 as
// U+FFFD); nothing when the text is longer or holds more fields than the
// bounds above.
std::optional<Parameterliste> FormularLesen(const QByteArray& text);

// The value of the session cookie in a Cookie header ("a=1; spindora_sitzung=..").
std::string SitzungAusCookie(const QByteArray& kopf);
