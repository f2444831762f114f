// The window "Abgabe im Kursraum": starts and stops the teams' web server,
// shows the address to open in large type and as a QR code, the period being
// handed in and a live list of the companies (nothing yet, handed in at
// 10:42, handed in again, with the values that differ from the inputs now
// stored), and takes the submissions over into the inputs. The desktop
// program holds the game's folder for its whole run, so the server writes the
// submissions under that lock; closing the window stops the server.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>

#include "abgabe/Abgabeserver.h"
#include "abgabe/Spielabgabestelle.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTreeWidget;
class Meldungen;

class AbgabeDlg : public QDialog {
    Q_OBJECT
public:
    AbgabeDlg(Spiel& spiel, Meldungen& meldungen, QWidget* eltern = nullptr);
    ~AbgabeDlg() override;

    // Starts the server on the chosen address and port; shows why not.
    bool ServerStarten();
    void ServerAnhalten();
    bool Laeuft() const { return server_ && server_->Laeuft(); }
    quint16 Port() const;
    // Chooses the address to listen on (tests: the loopback address).
    void AdresseWaehlen(const QHostAddress& adresse);

    // The game changed elsewhere (computed, closed, inputs): list and pages follow.
    void Aktualisieren();

    // The file dialog of "&Zettel als PDF..."; tests put their own here.
    std::function<QString(QWidget*)> Zetteldatei;
    // After a take-over, so that the main dialog shows the game's new state.
    std::function<void()> Uebernommen;

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void Aufbauen();
    void ListeZeigen();
    void Uebernehmen();
    void CodesErneuern();
    void ZettelSchreiben();
    void ProtokollZeigen();
    void AdresseZeigen();

    Spiel& spiel_;
    Meldungen& meldungen_;
    Spielabgabestelle stelle_;
    std::unique_ptr<Abgabeserver> server_;
    QLabel* adresse_ = nullptr;
    QLabel* qr_ = nullptr;
    QLabel* periode_ = nullptr;
    QComboBox* adresswahl_ = nullptr;
    QSpinBox* port_ = nullptr;
    QPushButton* starten_ = nullptr;
    QTreeWidget* liste_ = nullptr;
    QPushButton* schliessen_ = nullptr;
};
