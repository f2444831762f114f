// The hand-in's web server and the guard of its connections.
#include "abgabe/Abgabeserver.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpSocket>
#include <QTimer>

#include "abgabe/Formulardaten.h"

namespace {

// Why the server cannot listen, in German (Qt's own text only for the rare rest).
QString Startfehler(QAbstractSocket::SocketError fehler, const QString& qt) {
    switch (fehler) {
        case QAbstractSocket::AddressInUseError: return QStringLiteral("der Port ist schon belegt");
        case QAbstractSocket::SocketAddressNotAvailableError:
            return QStringLiteral("die Adresse gehört nicht zu diesem Rechner");
        case QAbstractSocket::SocketAccessError:
            return QStringLiteral(
                "keine Berechtigung für diesen Port (einen unter 1024 darf nur der Systemverwalter "
                "öffnen)");
        default: return QStringLiteral("Fehler des Netzes (%1)").arg(qt);
    }
}

}  // namespace

Verbindungswaechter::Verbindungswaechter(Verbindungsgrenzen grenzen, QObject* eltern)
    : QTcpServer(eltern), grenzen_(grenzen) {}

void Verbindungswaechter::incomingConnection(qintptr deskriptor) {
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(deskriptor)) {
        delete socket;
        return;
    }
    const QString adresse = socket->peerAddress().toString();
    if (offen_ >= grenzen_.Gesamt || jeAdresse_.value(adresse) >= grenzen_.JeAdresse) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    ++offen_;
    ++jeAdresse_[adresse];
    connect(socket, &QObject::destroyed, this, [this, adresse] {
        --offen_;
        if (--jeAdresse_[adresse] <= 0) jeAdresse_.remove(adresse);
    });

    // Ends the connection before Qt HTTP Server reads another byte of it. Its
    // own slots come after these (it connects once the socket is handed
    // over), so they are taken off first and see nothing more.
    const auto schliessen = [socket] {
        QObject::disconnect(socket, &QTcpSocket::readyRead, nullptr, nullptr);
        socket->abort();
    };
    auto* stille = new QTimer(socket);
    stille->setSingleShot(true);
    stille->setInterval(grenzen_.StilleMs);
    connect(stille, &QTimer::timeout, socket, schliessen);
    stille->start();
    // The time and bytes of one request: each answer starts them anew
    // (Abgabeserver::handleRequest), so that a browser may keep its
    // connection for the next request.
    auto* frist = new QTimer(socket);
    frist->setObjectName(QStringLiteral("frist"));
    frist->setSingleShot(true);
    frist->setInterval(grenzen_.OffenMs);
    connect(frist, &QTimer::timeout, socket, schliessen);
    frist->start();
    socket->setProperty("empfangen", qint64(0));
    connect(socket, &QTcpSocket::readyRead, socket, [socket, stille, schliessen, grenze = grenzen_.Bytes] {
        const qint64 empfangen = socket->property("empfangen").toLongLong() + socket->bytesAvailable();
        socket->setProperty("empfangen", empfangen);
        if (empfangen > grenze) schliessen();
        else stille->start();
    });
    // An aborted socket is not always reported as disconnected to its reader.
    connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QAbstractSocket::errorOccurred, socket, &QObject::deleteLater);
    addPendingConnection(socket);
}

Abgabeserver::Abgabeserver(Abgabestelle& stelle, Verbindungsgrenzen grenzen, QObject* eltern)
    : QAbstractHttpServer(eltern), raum_(stelle), grenzen_(grenzen) {
    raum_.Eingegangen = [this](int u) { emit Eingegangen(u); };
}

Abgabeserver::~Abgabeserver() = default;

bool Abgabeserver::Starten(const QHostAddress& adresse, quint16 port, QString& fehler) {
    Anhalten();
    waechter_ = new Verbindungswaechter(grenzen_, this);
    if (!waechter_->listen(adresse, port)) {
        fehler = Startfehler(waechter_->serverError(), waechter_->errorString());
        delete waechter_;
        waechter_ = nullptr;
        return false;
    }
    bind(waechter_);
    return true;
}

void Abgabeserver::Anhalten() {
    if (!waechter_) return;
    waechter_->close();
    // Open connections go with it: a team's browser gets no further answer.
    for (QTcpSocket* s : waechter_->findChildren<QTcpSocket*>()) s->abort();
    waechter_->deleteLater();
    waechter_ = nullptr;
}

bool Abgabeserver::Laeuft() const { return waechter_ && waechter_->isListening(); }

quint16 Abgabeserver::Port() const { return waechter_ ? waechter_->serverPort() : 0; }

bool Abgabeserver::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    // A client that sends request after request without reading the answers
    // would have them pile up here without end: its connection ends instead.
    if (socket->bytesToWrite() > grenzen_.Ausstehend) {
        QObject::disconnect(socket, &QTcpSocket::readyRead, nullptr, nullptr);
        socket->abort();
        return true;
    }
    Anfrage a;
    switch (request.method()) {
        case QHttpServerRequest::Method::Get: a.Methode = "GET"; break;
        case QHttpServerRequest::Method::Post: a.Methode = "POST"; break;
        case QHttpServerRequest::Method::Head: a.Methode = "HEAD"; break;
        default: a.Methode = "ANDERE";
    }
    a.Pfad = request.url().path(QUrl::FullyDecoded).left(256).toStdString();
    a.Adresse = request.remoteAddress().toString().toStdString();
    a.Sitzung = SitzungAusCookie(request.value("Cookie"));
    std::optional<Parameterliste> parameter;
    if (a.Methode == "POST") {
        const QByteArray typ = request.value("Content-Type").toLower();
        if (typ.startsWith("application/x-www-form-urlencoded")) parameter = FormularLesen(request.body());
    } else {
        parameter = FormularLesen(request.url().query(QUrl::FullyEncoded).toUtf8());
    }
    a.FormularUngueltig = !parameter;
    if (parameter) a.Parameter = std::move(*parameter);

    const Seitenantwort antwort = raum_.Bearbeiten(a);
    // The request is in: the bounds start anew for the next one.
    socket->setProperty("empfangen", qint64(0));
    if (auto* frist = socket->findChild<QTimer*>(QStringLiteral("frist"))) frist->start();
    QHttpServerResponder responder = makeResponder(request, socket);
    responder.writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(antwort.Status));
    responder.writeHeader("Content-Type", QByteArray::fromStdString(antwort.Typ));
    responder.writeHeader("Content-Length", QByteArray::number(static_cast<qsizetype>(antwort.Koerper.size())));
    for (const auto& [name, wert] : antwort.Kopf)
        responder.writeHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(wert));
    if (a.Methode != "HEAD") responder.writeBody(QByteArray::fromStdString(antwort.Koerper));
    return true;
}

void Abgabeserver::missingHandler(const QHttpServerRequest&, QTcpSocket* socket) { socket->abort(); }
