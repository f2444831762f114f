// Finding the classroom address.
#include "abgabe/Kursraumadresse.h"

#include <QNetworkInterface>

namespace {

// 10.0.0.0/8, 172.16.0.0/12, 192.168.0.0/16: the ranges of a local network.
bool Privat(const QHostAddress& a) {
    // The address as one number with its first part in the top byte, so shifting right leaves just
    // the network prefix.
    const quint32 v = a.toIPv4Address();
    return (v >> 24) == 10 || (v >> 20) == ((172u << 4) | 1u) || (v >> 16) == ((192u << 8) | 168u);
}

}  // namespace

QHostAddress Kursraumadresse() {
    QHostAddress oeffentlich;
    for (const QNetworkInterface& schnittstelle : QNetworkInterface::allInterfaces()) {
        const auto art = schnittstelle.flags();
        if (!(art & QNetworkInterface::IsUp) || !(art & QNetworkInterface::IsRunning) ||
            (art & QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& e : schnittstelle.addressEntries()) {
            const QHostAddress a = e.ip();
            if (a.protocol() != QAbstractSocket::IPv4Protocol || a.isLoopback() || a.isLinkLocal()) continue;
            if (Privat(a)) return a;
            // Only the first one is kept as a fallback, while the search goes on for a private
            // address.
            if (oeffentlich.isNull()) oeffentlich = a;
        }
    }
    return oeffentlich;
}

QString Abgabeadresse(const QHostAddress& adresse, quint16 port) {
    // Without brackets the colons of an IPv6 address would run into the one before the port.
    const QString host =
        adresse.protocol() == QAbstractSocket::IPv6Protocol ? "[" + adresse.toString() + "]" : adresse.toString();
    return "http://" + host + ":" + QString::number(port) + "/";
}
