// Decoding a form or a query with Qt's URL classes.
#include "abgabe/Formulardaten.h"

#include <QList>
#include <QUrlQuery>

namespace {

std::string Gekappt(const QString& text) {
    std::string utf8 = text.toStdString();
    if (utf8.size() <= GroessterFeldtext) return utf8;
    // Cut on a character's start, marked as cut.
    std::size_t n = GroessterFeldtext;
    while (n > 0 && (static_cast<unsigned char>(utf8[n]) & 0xC0) == 0x80) --n;
    return utf8.substr(0, n) + "…";
}

}  // namespace

std::optional<Parameterliste> FormularLesen(const QByteArray& text) {
    if (text.size() > GroessterFormulartext) return std::nullopt;
    if (text.count('&') + 1 > static_cast<qsizetype>(GroessteFeldzahl)) return std::nullopt;
    // A form writes a blank as '+', which QUrlQuery leaves as it is.
    QByteArray roh = text;
    roh.replace('+', "%20");
    QUrlQuery abfrage;
    abfrage.setQuery(QString::fromUtf8(roh));
    Parameterliste liste;
    for (const auto& [name, wert] : abfrage.queryItems(QUrl::FullyDecoded)) {
        if (name.isEmpty() && wert.isEmpty()) continue;
        liste.push_back({Gekappt(name), Gekappt(wert)});
    }
    return liste;
}

std::string SitzungAusCookie(const QByteArray& kopf) {
    if (kopf.size() > 4096) return {};
    const QByteArray name = QByteArray(Sitzungscookie) + "=";
    for (const QByteArray& teil : kopf.split(';')) {
        const QByteArray t = teil.trimmed();
        if (t.startsWith(name)) return t.mid(name.size()).left(64).toStdString();
    }
    return {};
}
