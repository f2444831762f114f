// The web server of the hand-in, on Qt's event loop: Qt HTTP Server reads the
// requests (no request is parsed here), a guard in front of it bounds what
// one connection may send and how long it may take, and the Kursraum answers.
// It listens only while it runs, and only on the one address it was given.
//
// Bounds of a connection (Verbindungsgrenzen): at most 64 KiB received and
// 20 s for a request (a browser keeping its connection starts both anew with
// each answer), 5 s without a byte, at most 256 KiB of answers not yet sent
// (a client that sends requests without reading the answers), at most 8
// connections from one address and 64 in all; a connection past a bound is
// closed at once, so a slow or stuck client holds up no one, and memory stays
// bounded however a client behaves.
#pragma once

#include <QAbstractHttpServer>
#include <QHostAddress>
#include <QTcpServer>
#include <memory>

#include "abgabe/Kursraum.h"

struct Verbindungsgrenzen {
    qint64 Bytes = 64 * 1024;
    qint64 Ausstehend = 256 * 1024;  // answers not yet sent
    int OffenMs = 20000;
    int StilleMs = 5000;
    int JeAdresse = 8;
    int Gesamt = 64;
};

class Verbindungswaechter : public QTcpServer {
    Q_OBJECT
public:
    explicit Verbindungswaechter(Verbindungsgrenzen grenzen, QObject* eltern = nullptr);
    int OffeneVerbindungen() const { return offen_; }

protected:
    void incomingConnection(qintptr deskriptor) override;

private:
    Verbindungsgrenzen grenzen_;
    int offen_ = 0;
    QHash<QString, int> jeAdresse_;
};

class Abgabeserver : public QAbstractHttpServer {
    Q_OBJECT
public:
    Abgabeserver(Abgabestelle& stelle, Verbindungsgrenzen grenzen = {}, QObject* eltern = nullptr);
    ~Abgabeserver() override;

    // Listens on adresse:port (port 0: any free one); false with the reason in
    // fehler (German: "der Port ist schon belegt") when that fails.
    bool Starten(const QHostAddress& adresse, quint16 port, QString& fehler);
    void Anhalten();
    bool Laeuft() const;
    quint16 Port() const;

    Kursraum& Raum() { return raum_; }

signals:
    // A submission of the company (0-based) was stored.
    void Eingegangen(int unternehmen);

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    Kursraum raum_;
    Verbindungsgrenzen grenzen_;
    Verbindungswaechter* waechter_ = nullptr;
};
