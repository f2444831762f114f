// spindora-qt's hand-in in the classroom: the teams' web server and the
// codes' slips, on Qt.
#include <csignal>

#include <QCoreApplication>
#include <QHostAddress>
#include <QTimer>

#include "Ausgabedatei.h"
#include "Befehle.h"
#include "BefehleAbgabe.h"
#include "Befehlsfehler.h"
#include "Qtteil.h"
#include "Sitzung.h"
#include "Zeilenausgabe.h"
#include "abgabe/Abgabeserver.h"
#include "abgabe/Kursraumadresse.h"
#include "abgabe/Qrcode.h"
#include "abgabe/Spielabgabestelle.h"
#include "abgabe/Teamzettel.h"
#include "druck/Malumgebung.h"

namespace {

volatile std::sig_atomic_t angehalten = 0;
void Anhalten(int) { angehalten = 1; }

// The address and port the server listens on: --address (an IP address of
// this machine) or the classroom address, --port or 8080.
QHostAddress AdresseLesen(const Befehlsargumente& args, std::string_view befehl) {
    if (const auto a = args.Wert("--address")) {
        QHostAddress adresse;
        if (!adresse.setAddress(QString::fromStdString(*a)))
            throw Befehlsfehler(std::string(befehl) + ": --address '" + *a +
                                "' ist keine IP-Adresse (etwa 192.168.1.20 oder ::1)");
        return adresse;
    }
    const QHostAddress adresse = Kursraumadresse();
    if (adresse.isNull())
        throw Befehlsfehler(std::string(befehl) +
                            ": dieser Rechner hat keine Adresse in einem Netz; --address ADRESSE nennt eine");
    return adresse;
}

}  // namespace

int Bedienen(const Aufruf& aufruf, const Befehlsargumente& args, StderrMeldungen& meldungen) {
    const int port = AbgabeportLesen(args, "serve");
    const Malumgebung umgebung;  // the teams' PDF files, and the event loop
    const QHostAddress adresse = AdresseLesen(args, "serve");

    // The folder is this program's for as long as it serves, as the desktop
    // program's is: submissions are written while it runs.
    Spiel spiel(aufruf.Ordner, meldungen);
    SpielFortsetzen(spiel, Ordnernutzung::Aendern, "serve");
    Erlaubt(spiel.DarfAbgabeAnnehmen(), spiel, "serve");
    Spielabgabestelle stelle(spiel);
    Abgabeserver server(stelle);
    QString fehler;
    if (!server.Starten(adresse, static_cast<quint16>(port), fehler))
        throw Befehlsfehler("serve: auf " + adresse.toString().toStdString() + ":" + std::to_string(port) +
                                " lässt sich nicht hören: " + fehler.toStdString(),
                            StatusKernfehler);
    // The codes are made only once the server listens, so that a refused
    // start leaves the folder as it was.
    Verlangen(stelle.Vorbereiten(), "serve", StatusKernfehler);
    const std::string url = Abgabeadresse(adresse, server.Port()).toStdString();
    // Its lines never hold up the server: a pipe nobody reads fills up.
    Zeilenausgabe ausgabe;
    ausgabe.Zeile("Abgabe der Entscheidungen für Periode " + std::to_string(stelle.Periode()) + ": " + url);
    std::string qr = QrText(url);
    if (qr.ends_with('\n')) qr.pop_back();
    ausgabe.Zeile(qr);
    ausgabe.Zeile(
        "Die Teams öffnen die Adresse und geben ihren Code ein (spindora-cli codes zeigt die Codes, "
        "wenn der Server nicht läuft). Ende mit Strg+C.");
    for (const Abgabe& a : spiel.Abgaben()) ausgabe.Zeile(Standzeile(a, stelle.Teamname(a.Unternehmen)));
    QObject::connect(&server, &Abgabeserver::Eingegangen, [&](int u) {
        for (const Abgabe& a : spiel.Abgaben())
            if (a.Unternehmen == u) ausgabe.Zeile(Standzeile(a, stelle.Teamname(a.Unternehmen)));
    });

    angehalten = 0;
    std::signal(SIGINT, Anhalten);
    std::signal(SIGTERM, Anhalten);
    QTimer wache;
    QObject::connect(&wache, &QTimer::timeout, [] {
        if (angehalten) QCoreApplication::quit();
    });
    wache.start(100);
    QCoreApplication::exec();
    server.Anhalten();
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    ausgabe.Zeile("Abgabe beendet; spindora-cli submissions zeigt, was abgegeben wurde.");
    // A moment for the last lines; an output that stands still does not hold the end.
    ausgabe.Leeren(std::chrono::seconds(2));
    return StatusErfolg;
}

int CodezettelAusgeben(const Aufruf& aufruf, const Befehlsargumente& args, StderrMeldungen& meldungen) {
    const int port = AbgabeportLesen(args, "codes");
    const Malumgebung umgebung;
    Spiel spiel(aufruf.Ordner, meldungen);
    const Teamcodes codes = CodesHolen(spiel, args);
    const std::string url = Abgabeadresse(AdresseLesen(args, "codes"), static_cast<quint16>(port)).toStdString();
    std::vector<Teamzettel> zettel;
    for (std::size_t u = 0; u < codes.Codes.size(); ++u)
        zettel.push_back({static_cast<int>(u), spiel.Teamname(static_cast<int>(u)), url, codes.Codes[u]});
    const QByteArray pdf = TeamzettelPdf(zettel);
    InDateiSchreiben(*args.Wert("-o"), std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())), "codes",
                     args.Hat("--force"));
    return StatusErfolg;
}
