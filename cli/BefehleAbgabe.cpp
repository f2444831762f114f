// The hand-in in the classroom on the command line: serve runs the teams'
// web server until Ctrl+C, codes lists the teams' codes or prints their slips,
// submissions lists what was handed in, accept takes it into the inputs.
#include <csignal>

#include <QCoreApplication>
#include <QHostAddress>
#include <QTimer>

#include "Ausgabedatei.h"
#include "Befehle.h"
#include "Befehlsfehler.h"
#include "Sitzung.h"
#include "Zeilenausgabe.h"
#include "abgabe/Abgabeserver.h"
#include "abgabe/Kursraumadresse.h"
#include "abgabe/Qrcode.h"
#include "abgabe/Spielabgabestelle.h"
#include "abgabe/Teamzettel.h"
#include "druck/Malumgebung.h"

namespace {

constexpr int Standardport = 8080;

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

int PortLesen(const Befehlsargumente& args, std::string_view befehl) {
    const auto p = args.Wert("--port");
    return p ? NummerLesen(*p, 0, 65535, std::string(befehl) + ": Port") : Standardport;
}

// "Preis 5,7 -> 5,9; Vertrieb 30 -> 31"
std::string Unterschiede(const Abgabe& a) {
    std::string text;
    for (const Abgabeunterschied& u : a.Unterschiede)
        text += (text.empty() ? "" : "; ") + u.Feld->Name + " " + u.Bisher + " -> " + u.Abgegeben;
    return text.empty() ? "wie die gespeicherten Eingaben" : text;
}

std::string Standzeile(const Abgabe& a) {
    std::string text = "Unternehmen " + std::to_string(a.Unternehmen + 1) + ": ";
    if (a.Stand.Abgaben == 0 && !a.Wartet) return text + "nichts abgegeben";
    text += "abgegeben um " + a.Stand.Zuletzt +
            (a.Stand.Abgaben > 1 ? " (" + std::to_string(a.Stand.Abgaben) + " Abgaben)" : "");
    if (!a.Stand.Uebernommen.empty() && !a.Wartet) return text + ", übernommen um " + a.Stand.Uebernommen;
    if (a.Unlesbar) return text + ", die Abgabedatei ist beschädigt";
    if (a.Wartet) return text + ", wartet: " + Unterschiede(a);
    return text;
}

}  // namespace

int BefehlServe(Aufruf& aufruf, StderrMeldungen& meldungen) {
    const Befehlsargumente args = BefehlsargumenteLesen(aufruf, {{"--port", true}, {"--address", true}});
    if (HilfeGezeigt(args, "serve")) return StatusErfolg;
    KeineOperanden(args, "serve");
    const int port = PortLesen(args, "serve");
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
    // Its lines never hold up the server: a pipe nobody reads fills up.
    Zeilenausgabe ausgabe;
    const std::string url = Abgabeadresse(adresse, server.Port()).toStdString();
    ausgabe.Zeile("Abgabe der Entscheidungen für Periode " + std::to_string(stelle.Periode()) + ": " + url);
    std::string qr = QrText(url);
    if (qr.ends_with('\n')) qr.pop_back();
    ausgabe.Zeile(qr);
    ausgabe.Zeile(
        "Die Teams öffnen die Adresse und geben ihren Code ein (spindora-cli codes zeigt die Codes, "
        "wenn der Server nicht läuft). Ende mit Strg+C.");
    for (const Abgabe& a : spiel.Abgaben()) ausgabe.Zeile(Standzeile(a));
    QObject::connect(&server, &Abgabeserver::Eingegangen, [&](int u) {
        for (const Abgabe& a : spiel.Abgaben())
            if (a.Unternehmen == u) ausgabe.Zeile(Standzeile(a));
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

int BefehlCodes(Aufruf& aufruf, StderrMeldungen& meldungen) {
    const Befehlsargumente args = BefehlsargumenteLesen(
        aufruf, {{"-o", true}, {"--force", false}, {"--renew", false}, {"--port", true}, {"--address", true}});
    if (HilfeGezeigt(args, "codes")) return StatusErfolg;
    KeineOperanden(args, "codes");
    const int port = PortLesen(args, "codes");
    std::optional<Malumgebung> umgebung;
    if (args.Hat("-o")) umgebung.emplace();
    Spiel spiel(aufruf.Ordner, meldungen);
    // Codes are made, or renewed, with the game.
    SpielFortsetzen(spiel, Ordnernutzung::Aendern, "codes");
    if (args.Hat("--renew")) Verlangen(spiel.TeamcodesErneuern(), "codes", StatusKernfehler);
    const Wertergebnis<Teamcodes> codes = spiel.TeamcodesHolen();
    Verlangen(codes, "codes", StatusKernfehler);
    if (const auto datei = args.Wert("-o")) {
        const std::string url = Abgabeadresse(AdresseLesen(args, "codes"), static_cast<quint16>(port)).toStdString();
        std::vector<Teamzettel> zettel;
        for (std::size_t u = 0; u < codes.Wert().Codes.size(); ++u)
            zettel.push_back({static_cast<int>(u), "", url, codes.Wert().Codes[u]});
        const QByteArray pdf = TeamzettelPdf(zettel);
        InDateiSchreiben(*datei, std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())), "codes",
                         args.Hat("--force"));
        return StatusErfolg;
    }
    std::string text;
    for (std::size_t u = 0; u < codes.Wert().Codes.size(); ++u)
        text += std::to_string(u + 1) + "  " + codes.Wert().Codes[u] + "\n";
    Ausgeben(text);
    return StatusErfolg;
}

int BefehlAbgaben(Aufruf& aufruf, StderrMeldungen& meldungen) {
    const Befehlsargumente args = BefehlsargumenteLesen(aufruf, {{"--log", false}});
    if (HilfeGezeigt(args, "submissions")) return StatusErfolg;
    KeineOperanden(args, "submissions");
    Spiel spiel(aufruf.Ordner, meldungen);
    SpielFortsetzen(spiel, Ordnernutzung::Lesen, "submissions");
    Erlaubt(spiel.DarfAbgabeAnnehmen(), spiel, "submissions");
    const int q = spiel.PeriodeAnDerReihe();
    if (args.Hat("--log")) {
        Ausgeben(spiel.Abgabeprotokoll(q));
        return StatusErfolg;
    }
    std::string text = "Abgaben für Periode " + std::to_string(q) + ":\n";
    for (const Abgabe& a : spiel.Abgaben()) text += Standzeile(a) + "\n";
    Ausgeben(text);
    return StatusErfolg;
}

int BefehlAnnehmen(Aufruf& aufruf, StderrMeldungen& meldungen) {
    const Befehlsargumente args = BefehlsargumenteLesen(aufruf, {{"--company", true}});
    if (HilfeGezeigt(args, "accept")) return StatusErfolg;
    KeineOperanden(args, "accept");
    if (const auto n = args.Wert("--company")) NummerLesen(*n, 1, HoechstzahlUnternehmen, "accept: Unternehmen");
    Spiel spiel(aufruf.Ordner, meldungen);
    SpielFortsetzen(spiel, Ordnernutzung::Aendern, "accept");
    Erlaubt(spiel.DarfEingeben(), spiel, "accept");
    std::vector<int> firmen;
    if (const auto n = args.Wert("--company"))
        firmen.push_back(NummerLesen(*n, 1, spiel.AnzahlUnternehmen(), "accept: Unternehmen") - 1);
    std::size_t anzahl = firmen.size();
    if (firmen.empty())
        for (const Abgabe& a : spiel.Abgaben()) anzahl += a.Wartet;
    const Wertergebnis<Warnungen> e = spiel.AbgabenUebernehmen(firmen);
    if (!e.Erfolg && !e.SchonGemeldet) Verlangen(e, "accept");
    if (e) Warnen(e.Wert(), "accept");
    std::string text = "Abgaben von " + std::to_string(anzahl) + " Unternehmen für Periode " +
                       std::to_string(spiel.PeriodeAnDerReihe()) + " übernommen.";
    if (spiel.SeitBerechnungGeaendert())
        text += "\nDie Periode ist seit ihrer Berechnung geändert; compute berechnet sie neu.";
    return Bestaetigen(spiel, e, text);
}
