// The window of the hand-in in the classroom.
#include "ui/abgabe/AbgabeDlg.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QNetworkInterface>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "abgabe/Kursraumadresse.h"
#include "abgabe/Qrcode.h"
#include "abgabe/Teamzettel.h"
#include "druck/PdfBerichte.h"
#include "model/Meldungen.h"
#include "spiel/Unternehmensname.h"
#include "ui/abgabe/AbgabeDlgKennungen.h"
#include "ui/gemeinsam/Steuerelemente.h"

namespace {

// Puts the line together from up to three parts: the hand-in, the time it was taken over, and a
// note on a damaged file. With three hand-ins, the last at 10:15, it begins "erneut abgegeben um
// 10:15 (3 Abgaben)"; with a single one the count is left out.
QString Standtext(const Abgabe& a) {
    if (a.Stand.Abgaben == 0 && !a.Wartet) return QStringLiteral("noch nichts");
    QString text = a.Stand.Abgaben > 1 ? QStringLiteral("erneut abgegeben um %1 (%2 Abgaben)")
                                             .arg(QString::fromStdString(a.Stand.Zuletzt))
                                             .arg(a.Stand.Abgaben)
                                       : QStringLiteral("abgegeben um %1").arg(QString::fromStdString(a.Stand.Zuletzt));
    // While a hand-in waits, the time of an earlier takeover is left out, because it would seem to
    // apply to the newer values.
    if (!a.Wartet && !a.Stand.Uebernommen.empty())
        text += QStringLiteral(", übernommen um %1").arg(QString::fromStdString(a.Stand.Uebernommen));
    if (a.Unlesbar) text += QStringLiteral(", die Abgabedatei ist beschädigt");
    return text;
}

// Empty unless a readable hand-in waits. A waiting one without differences gets a text of its own,
// so that it can be told from a company with nothing to take over. Otherwise each field gives
// "label: old → new", joined by semicolons.
QString Unterschiedtext(const Abgabe& a) {
    if (!a.Wartet || a.Unlesbar) return {};
    QStringList teile;
    for (const Abgabeunterschied& u : a.Unterschiede)
        teile << QString::fromStdString(u.Feld->Beschriftung + ": " + u.Bisher + " → " + u.Abgegeben);
    return teile.isEmpty() ? QStringLiteral("wie die gespeicherten Eingaben") : teile.join(QStringLiteral("; "));
}

}  // namespace

// The order matters: the codes are prepared first, then Aufbauen creates the widgets, and only
// then can Aktualisieren write the period, the button caption and the list into them. The server
// is not started here; that waits for the button or a call of ServerStarten.
AbgabeDlg::AbgabeDlg(Spiel& spiel, Meldungen& meldungen, QWidget* eltern)
    : QDialog(eltern), spiel_(spiel), meldungen_(meldungen), stelle_(spiel) {
    setWindowTitle(QStringLiteral("Abgabe im Kursraum"));
    // ZettelSchreiben gets its path by calling this function. An empty string, which the file
    // dialog returns when cancelled, means that no slips are written.
    Zetteldatei = [](QWidget* eltern) {
        return QFileDialog::getSaveFileName(eltern, QStringLiteral("Zettel der Teams"), QStringLiteral("codes.pdf"),
                                            QStringLiteral("PDF-Dateien (*.pdf)"));
    };
    // The codes, for the slips before the server runs.
    stelle_.Vorbereiten();
    Aufbauen();
    Aktualisieren();
}

// The server works on stelle_, so it is stopped here, before the members are destroyed. The labels
// that ServerAnhalten updates still exist at this point: as children of the dialog they go only
// with the base class.
AbgabeDlg::~AbgabeDlg() { ServerAnhalten(); }

void AbgabeDlg::Aufbauen() {
    auto* spalten = new QVBoxLayout(this);
    periode_ = new QLabel(this);
    periode_->setObjectName(Kennung(abgabedlg::Periode));
    spalten->addWidget(periode_);

    auto* oben = new QHBoxLayout;
    adresswahl_ = new QComboBox(this);
    adresswahl_->setObjectName(Kennung(abgabedlg::Adresswahl));
    const QHostAddress kursraum = Kursraumadresse();
    // Added first, so it is the one selected at the start; an empty combo box selects the first
    // entry it gets.
    if (!kursraum.isNull()) adresswahl_->addItem(kursraum.toString());
    // Offers the remaining IPv4 addresses once each, without loopback, which other computers
    // cannot reach. If none is found the box stays empty, and ServerStarten then refuses with a
    // message.
    for (const QHostAddress& a : QNetworkInterface::allAddresses())
        if (!a.isLoopback() && a != kursraum && adresswahl_->findText(a.toString()) < 0 &&
            a.protocol() == QAbstractSocket::IPv4Protocol)
            adresswahl_->addItem(a.toString());
    port_ = new QSpinBox(this);
    port_->setObjectName(Kennung(abgabedlg::Port));
    // Exactly the range of quint16, so the casts of this value to a port lose nothing.
    port_->setRange(0, 65535);
    port_->setSpecialValueText(QStringLiteral("frei"));  // 0: any free port
    port_->setValue(8080);
    starten_ = new QPushButton(QStringLiteral("&Starten"), this);
    starten_->setObjectName(Kennung(abgabedlg::Starten));
    oben->addWidget(new QLabel(QStringLiteral("Adresse:"), this));
    oben->addWidget(adresswahl_, 1);
    oben->addWidget(new QLabel(QStringLiteral("Port:"), this));
    oben->addWidget(port_);
    oben->addWidget(starten_);
    spalten->addLayout(oben);

    auto* mitte = new QHBoxLayout;
    adresse_ = new QLabel(this);
    adresse_->setObjectName(Kennung(abgabedlg::Adresse));
    QFont gross = adresse_->font();
    gross.setPointSize(gross.pointSize() * 2);
    gross.setBold(true);
    adresse_->setFont(gross);
    adresse_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    qr_ = new QLabel(this);
    qr_->setObjectName(Kennung(abgabedlg::Qrcode));
    mitte->addWidget(adresse_, 1);
    mitte->addWidget(qr_);
    spalten->addLayout(mitte);

    liste_ = new QTreeWidget(this);
    liste_->setObjectName(Kennung(abgabedlg::Liste));
    liste_->setHeaderLabels({QStringLiteral("Unternehmen"), QStringLiteral("Abgabe"), QStringLiteral("Abweichend")});
    liste_->setRootIsDecorated(false);
    liste_->header()->setStretchLastSection(true);
    spalten->addWidget(liste_, 1);

    auto* knoepfe = new QHBoxLayout;
    // Makes one button of the bottom row and returns it, which is needed only for the button whose
    // caption changes later. Auto-default is switched off because push buttons in a QDialog have
    // it from the start, and Return could then set off an action such as renewing the codes.
    const auto knopf = [&](int id, const QString& text, auto aktion) {
        auto* k = new QPushButton(text, this);
        k->setObjectName(Kennung(id));
        k->setAutoDefault(false);
        connect(k, &QPushButton::clicked, this, aktion);
        knoepfe->addWidget(k);
        return k;
    };
    knopf(abgabedlg::Uebernehmen, QStringLiteral("&Übernehmen"), [this] { Uebernehmen(); });
    schliessen_ = knopf(abgabedlg::Schliessen, QStringLiteral("Abgabe &schließen"), [this] {
        // Switches between closed and open; Aktualisieren then sets the caption to the opposite
        // action.
        stelle_.Schliessen(!stelle_.Zu());
        Aktualisieren();
    });
    knopf(abgabedlg::CodesErneuern, QStringLiteral("&Codes erneuern"), [this] { CodesErneuern(); });
    knopf(abgabedlg::Zettel, QStringLiteral("&Zettel als PDF..."), [this] { ZettelSchreiben(); });
    knopf(abgabedlg::Protokoll, QStringLiteral("&Protokoll..."), [this] { ProtokollZeigen(); });
    spalten->addLayout(knoepfe);

    auto* hinweis = new QLabel(QStringLiteral("Nur einfaches HTTP: nur in einem geschlossenen Netz des Kursraums "
                                              "benutzen. Eine Abgabe ändert das Spiel erst mit „Übernehmen“."),
                               this);
    hinweis->setObjectName(Kennung(abgabedlg::Hinweis));
    hinweis->setWordWrap(true);
    spalten->addWidget(hinweis);

    // One button serves both ways: the state at the time of the click decides, and AdresseZeigen
    // keeps the caption in step.
    connect(starten_, &QPushButton::clicked, this, [this] {
        if (Laeuft()) ServerAnhalten();
        else ServerStarten();
    });
    resize(720, 520);
}

// The address is added if it is missing, since setCurrentText on a box that cannot be edited
// selects only entries it already has.
void AbgabeDlg::AdresseWaehlen(const QHostAddress& adresse) {
    if (adresswahl_->findText(adresse.toString()) < 0) adresswahl_->addItem(adresse.toString());
    adresswahl_->setCurrentText(adresse.toString());
}

// The port the server reports, not the one in the spin box: the two differ when "frei" was chosen.
// It is 0 while there is no server.
quint16 AbgabeDlg::Port() const { return server_ ? server_->Port() : 0; }

// Returns true only once the server has started. It checks that the hand-in is ready, then that
// the address can be parsed, and only then creates the server; if starting fails, the server is
// dropped again, so server_ never keeps one that did not start.
bool AbgabeDlg::ServerStarten() {
    if (Ergebnis e = stelle_.Bereit(); !e) {
        // SchonGemeldet marks an error the user has already been shown; it is not shown twice.
        if (!e.SchonGemeldet) meldungen_.Zeigen(e.Text, "Abgabe im Kursraum", Symbol::Information);
        return false;
    }
    QHostAddress adresse;
    if (!adresse.setAddress(adresswahl_->currentText())) {
        meldungen_.Zeigen("Dieser Rechner hat keine Adresse in einem Netz; ohne Netz können die Teams nichts abgeben.",
                          "Abgabe im Kursraum", Symbol::Information);
        return false;
    }
    server_ = std::make_unique<Abgabeserver>(stelle_);
    QString fehler;
    if (!server_->Starten(adresse, static_cast<quint16>(port_->value()), fehler)) {
        server_.reset();
        meldungen_.Zeigen("Der Server lässt sich auf " + adresse.toString().toStdString() + ":" +
                              std::to_string(port_->value()) + " nicht starten: " + fehler.toStdString(),
                          "Abgabe im Kursraum", Symbol::Fehler);
        return false;
    }
    // Connected anew for each server, since stopping destroys the object and its connections with
    // it. A hand-in refreshes only the list; the period line and the button captions stay as they
    // are.
    connect(server_.get(), &Abgabeserver::Eingegangen, this, [this] { ListeZeigen(); });
    AdresseZeigen();
    return true;
}

// May be called with no server, and more than once: closing the window calls it, and the
// destructor again. The server is dropped before the display is updated, so that Port() is already
// 0 by then.
void AbgabeDlg::ServerAnhalten() {
    if (server_) server_->Anhalten();
    server_.reset();
    if (adresse_) AdresseZeigen();
}

// Brings the controls in line with the server's state. Address and port are locked while it runs,
// because the URL shown here and the one on the slips take the address from the box, which must
// stay the one the server was started on.
void AbgabeDlg::AdresseZeigen() {
    const bool laeuft = Laeuft();
    starten_->setText(laeuft ? QStringLiteral("&Anhalten") : QStringLiteral("&Starten"));
    adresswahl_->setEnabled(!laeuft);
    port_->setEnabled(!laeuft);
    if (!laeuft) {
        adresse_->setText(QStringLiteral("Server angehalten"));
        qr_->clear();
        return;
    }
    QHostAddress adresse(adresswahl_->currentText());
    // The port comes from the server, because with "frei" the spin box holds only 0.
    const QString url = Abgabeadresse(adresse, server_->Port());
    adresse_->setText(url);
    qr_->setPixmap(QPixmap::fromImage(QrBild(url.toStdString(), 5)));
}

// stelle_ is refreshed first, since the period, the captions and the team names in the list are
// all read from it.
void AbgabeDlg::Aktualisieren() {
    stelle_.Aktualisieren();
    // If Geschlossen() holds a text, it is the reason and follows the period after a dash.
    periode_->setText(
        QStringLiteral("Abgabe der Entscheidungen für Periode %1").arg(stelle_.Periode()) +
        (stelle_.Geschlossen() ? QStringLiteral(" – ") + QString::fromStdString(*stelle_.Geschlossen()) : QString()));
    schliessen_->setText(stelle_.Zu() ? QStringLiteral("Abgabe &öffnen") : QStringLiteral("Abgabe &schließen"));
    ListeZeigen();
}

void AbgabeDlg::ListeZeigen() {
    // The ticks stay with their companies while the list is refreshed.
    std::vector<bool> angekreuzt;
    // Ticks are remembered by row number and looked up by company number below. With {false, true,
    // false}, company 1 gets its tick back; a company 3 that is new to the list lies beyond the
    // end and starts without one. So does every row at the first fill.
    for (int i = 0; i < liste_->topLevelItemCount(); ++i)
        angekreuzt.push_back(liste_->topLevelItem(i)->checkState(0) == Qt::Checked);
    liste_->clear();
    // Rows are appended in the order of spiel_.Abgaben(). Uebernehmen reads the row number as the
    // company number, so this order must run by company from 0; sorting or filtering the list
    // would take over the wrong company's hand-in.
    for (const Abgabe& a : spiel_.Abgaben()) {
        auto* zeile = new QTreeWidgetItem(liste_);
        zeile->setText(0, QString::fromStdString(Unternehmensanzeige(a.Unternehmen, stelle_.Teamname(a.Unternehmen))));
        const bool an = a.Unternehmen < static_cast<int>(angekreuzt.size()) && angekreuzt[a.Unternehmen];
        zeile->setCheckState(0, an ? Qt::Checked : Qt::Unchecked);
        zeile->setText(1, Standtext(a));
        zeile->setText(2, Unterschiedtext(a));
        // The full text again, for when the column is too narrow to show it.
        zeile->setToolTip(2, Unterschiedtext(a));
    }
    liste_->resizeColumnToContents(0);
    liste_->resizeColumnToContents(1);
}

// Passes the ticked companies to the game in one call. The result is either an error or a success
// that may carry warnings; warnings are reported but do not undo the takeover.
void AbgabeDlg::Uebernehmen() {
    std::vector<int> firmen;
    for (int i = 0; i < liste_->topLevelItemCount(); ++i)
        if (liste_->topLevelItem(i)->checkState(0) == Qt::Checked) firmen.push_back(i);
    const Wertergebnis<Warnungen> e = spiel_.AbgabenUebernehmen(firmen);
    if (!e && !e.SchonGemeldet) meldungen_.Zeigen(e.Text, "Abgabe im Kursraum", Symbol::Information);
    // Taken over; an unusual value is said as import says it.
    if (e && !e.Wert().empty()) {
        std::string text = "Übernommen, aber ungewöhnlich:";
        for (const std::string& w : e.Wert()) text += "\n" + w;
        meldungen_.Zeigen(text, "Abgabe im Kursraum", Symbol::Information);
    }
    // Cleared after a failure too, and before Aktualisieren, because ListeZeigen would carry the
    // ticks over into the new rows.
    for (int i = 0; i < liste_->topLevelItemCount(); ++i) liste_->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
    Aktualisieren();
    // Called last, once the list shows the new state, and only after a success; it may be unset.
    if (e && Uebernommen) Uebernommen();
}

// Runs only on a clear yes, since it cannot be taken back for teams already logged in. Slips
// written earlier still carry the old codes.
void AbgabeDlg::CodesErneuern() {
    const Antwort a = meldungen_.Zeigen(
        "Neue Codes für alle Teams? Die alten gelten sofort nicht mehr; angemeldete "
        "Teams müssen sich mit dem neuen Code wieder anmelden.",
        "Frage", Symbol::Frage, Knoepfe::JaNein);
    if (a != Antwort::Ja) return;
    const Ergebnis e = stelle_.CodesErneuern();
    if (!e && !e.SchonGemeldet) meldungen_.Zeigen(e.Text, "Abgabe im Kursraum", Symbol::Information);
}

void AbgabeDlg::ZettelSchreiben() {
    // A stopped server with "frei" has no port yet that a slip could name.
    if (!Laeuft() && port_->value() == 0) {
        meldungen_.Zeigen(
            "Die Zettel nennen die Adresse mit ihrem Port: bitte einen Port wählen (nicht „frei“) oder den "
            "Server erst starten.",
            "Abgabe im Kursraum", Symbol::Information);
        return;
    }
    const QString datei = Zetteldatei(this);
    if (datei.isEmpty()) return;
    QHostAddress adresse(adresswahl_->currentText());
    // While the server is stopped, the slips name the port chosen in the box, 8080 for example.
    // They are right only if the server is later started with that same address and port.
    const std::string url =
        Abgabeadresse(adresse, Laeuft() ? server_->Port() : static_cast<quint16>(port_->value())).toStdString();
    std::vector<Teamzettel> zettel;
    // The position of a code is its company's number, so code and team name are fetched with the
    // same index.
    for (std::size_t u = 0; u < stelle_.Codes().Codes.size(); ++u)
        zettel.push_back({static_cast<int>(u), stelle_.Teamname(static_cast<int>(u)), url, stelle_.Codes().Codes[u]});
    const QByteArray pdf = TeamzettelPdf(zettel);
    // By the rule of the files a user names: a link there is neither
    // followed nor replaced. The file dialog has asked before replacing a
    // file.
    const Ergebnis geschrieben =
        PdfDateiSchreiben(std::filesystem::path(QFile::encodeName(datei).toStdString()),
                          std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())), true);
    if (!geschrieben) meldungen_.Zeigen(geschrieben.Text, "Dateifehler", Symbol::Fehler);
}

// The text is read once, before the window opens; hand-ins that arrive while it is open appear
// only when it is opened again.
void AbgabeDlg::ProtokollZeigen() {
    QDialog fenster(this);
    fenster.setWindowTitle(QStringLiteral("Protokoll der Abgaben, Periode %1").arg(stelle_.Periode()));
    auto* text = new QPlainTextEdit(&fenster);
    text->setReadOnly(true);
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    const std::string protokoll = spiel_.Abgabeprotokoll(stelle_.Periode());
    text->setPlainText(protokoll.empty() ? QStringLiteral("Noch keine Abgabe.") : QString::fromStdString(protokoll));
    auto* spalte = new QVBoxLayout(&fenster);
    spalte->addWidget(text);
    fenster.resize(800, 400);
    fenster.exec();
}

// Closing the window ends the hand-in over the network, even if the dialog object lives on; a
// reopened window needs a new start.
void AbgabeDlg::closeEvent(QCloseEvent* ereignis) {
    ServerAnhalten();
    QDialog::closeEvent(ereignis);
}
