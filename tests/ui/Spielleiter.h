// A game leader at the desktop program, for the GUI tests: the program on a
// folder of its own, messages answered by a recorder, and every modal dialog
// handled by the next step the test has queued, which fills it and closes it
// through its buttons.
#pragma once

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>

#include "Gui.h"
#include "support/Meldungsrekorder.h"
#include "support/TempOrdner.h"
#include "ui/anwendung/Programm.h"
#include "ui/eingabe/EinrichtenDlg.h"
#include "ui/eingabe/EinrichtenDlgKennungen.h"
#include "ui/eingabe/SLParErtUndAufDlg.h"
#include "ui/eingabe/SLParameterDlg.h"
#include "ui/eingabe/UNParameterDlg.h"
#include "ui/eingabe/UNParameterDlgKennungen.h"
#include "ui/hauptdialog/Befehle.h"
#include "ui/hauptdialog/SpindoraDlgClient.h"

class Spielleiter {
public:
    using Schritt = std::function<void(QDialog&)>;

    explicit Spielleiter(const std::filesystem::path& ordner) { Oeffnen(ordner); }

    Meldungsrekorder meldungen;

    Hauptfenster& Fenster() { return programm_->Fenster(); }
    SpindoraDlgClient& Dialog() { return Fenster().Dialog(); }
    const Spiel& Spielstand() { return Dialog().Spielstand(); }

    // The next modal dialog is handed to schritt, which must close it.
    void Dann(Schritt schritt) { schritte_.push_back(std::move(schritt)); }
    bool AlleSchritteGetan() const { return schritte_.empty(); }

    // Presses a control of the main dialog as the mouse would.
    void Klick(int id) {
        QAbstractButton* knopf = Dialog().Steuerelement(id);
        ASSERT_NE(knopf, nullptr) << id;
        ASSERT_TRUE(knopf->isEnabled()) << "control " << id << " is disabled";
        knopf->click();
    }

    // "S&tart ...", "Neue Simulation beginnen >>", the companies and names,
    // the initial situation, OK and yes.
    void Neu(int anzahl, bool beibehalten, const QString& dozent = {}, const QString& ort = {}) {
        Dann([=](QDialog& d) {
            auto& einrichten = dynamic_cast<EinrichtenDlg&>(d);
            Element<QPushButton>(einrichten, einrichten::Aufklappen)->click();
            Element<QRadioButton>(einrichten, einrichten::Anzahlknopf(anzahl))->click();
            Element<QRadioButton>(einrichten, beibehalten ? einrichten::Beibehalten : einrichten::Modifizieren)
                ->click();
            Tippen(*Element<QLineEdit>(einrichten, einrichten::Dozent), dozent);
            Tippen(*Element<QLineEdit>(einrichten, einrichten::Veranstaltungsort), ort);
            Element<QPushButton>(einrichten, einrichten::Ok)->click();
        });
        meldungen.Vorgabe = Antwort::Ja;
        Klick(befehl::Start);
    }

    // "S&tart ...", "Fortsetzung einer Simulation" and yes.
    void Fortsetzen() {
        Dann([](QDialog& d) { Element<QPushButton>(d, einrichten::Fortsetzung)->click(); });
        meldungen.Vorgabe = Antwort::Ja;
        Klick(befehl::Start);
    }

    // The company dialog of company nummer (1..6) through its toolbar button:
    // types the texts into the edits of the named decisions, sets the market
    // research box if asked, and presses OK (or "Abbruch").
    void Entscheidungen(int nummer, std::map<std::string, QString> texte, int marktforschung = -1,
                        int knopf = unparameter::Ok) {
        Dann([=](QDialog& d) {
            auto& dialog = dynamic_cast<UNParameterDlg&>(d);
            for (const auto& [feld, text] : texte)
                Tippen(*Element<QLineEdit>(dialog, UNEingabe(feld)->Steuerelement), text);
            if (marktforschung >= 0)
                Element<QCheckBox>(dialog, UNEingabe("Marktforschung")->Steuerelement)->setChecked(marktforschung == 1);
            Element<QPushButton>(dialog, knopf)->click();
        });
        Fenster().Aktion(befehl::Unternehmensbefehl(nummer - 1))->trigger();
    }

    // Ends the program as the user does: "&Ende" and yes.
    void Beenden() {
        meldungen.Vorgabe = Antwort::Ja;
        Klick(befehl::Ende);
    }

    // A new program instance on the folder, as the next start would be.
    void Oeffnen(const std::filesystem::path& ordner) {
        programm_.reset();
        programm_ = std::make_unique<Programm>(meldungen, QString::fromStdString(ordner.string()));
        Dialog().Modallauf = [this](QDialog& d) {
            if (schritte_.empty()) {
                ADD_FAILURE() << "an unexpected dialog: " << d.windowTitle().toStdString();
                return int(QDialog::Rejected);
            }
            Schritt schritt = std::move(schritte_.front());
            schritte_.pop_front();
            d.show();
            schritt(d);
            EXPECT_FALSE(d.isVisible()) << "the step left the dialog open: " << d.windowTitle().toStdString();
            return d.result();
        };
        Fenster().show();
    }

private:
    std::deque<Schritt> schritte_;
    std::unique_ptr<Programm> programm_;
};

// Every file below the folder by its path relative to it, with its bytes;
// the lock file, which names the program holding the folder, is not among
// them.
inline std::map<std::string, std::string> Ordnerdateien(const std::filesystem::path& ordner) {
    std::map<std::string, std::string> dateien;
    for (const auto& e : std::filesystem::recursive_directory_iterator(ordner)) {
        if (!e.is_regular_file() || e.path().filename() == ".spindora-sperre") continue;
        std::ifstream datei(e.path(), std::ios::binary);
        dateien[e.path().lexically_relative(ordner).string()] = {std::istreambuf_iterator<char>(datei), {}};
    }
    return dateien;
}

// The bytes of a record's values, to compare records whole.
template <class T>
std::string Bytes(const T& werte) {
    return std::string(reinterpret_cast<const char*>(&werte), sizeof werte);
}
