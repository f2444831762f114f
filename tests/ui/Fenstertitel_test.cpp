// The titles the window system gets: each window's caption exactly, formatted
// as Qt's X11 and Wayland windows format them, which append the program's
// display name where one is set ("Frage — Spindora"); the about dialog's is
// blank.
#include <gtest/gtest.h>

#include <qpa/qplatformwindow.h>
#include <QWindow>
#include <memory>

#include "support/Meldungsrekorder.h"
#include "support/TempOrdner.h"
#include "ui/anwendung/Hauptfenster.h"
#include "ui/anwendung/Meldungsboxen.h"
#include "ui/anwendung/TAboutDlg.h"
#include "ui/berichtsfenster/Berichtsfensterdialog.h"
#include "ui/drucken/Druckabbruchdialog.h"
#include "ui/eingabe/EinrichtenDlg.h"
#include "ui/eingabe/SLParErtUndAufDlg.h"
#include "ui/eingabe/SLParameterDlg.h"
#include "ui/eingabe/UNParameterDlg.h"
#include "ui/hauptdialog/TGaugeDlg.h"

namespace {

// The formatting the platform windows of the desktops apply.
struct Fenstertitel : QPlatformWindow {
    static QString Formatiert(const QString& titel) { return formatWindowTitle(titel, QStringLiteral(" — ")); }
};

// The title as the window system shows it, from the window's own handle.
QString Gezeigt(QWidget& fenster) {
    fenster.winId();
    return Fenstertitel::Formatiert(fenster.windowHandle()->title());
}

}  // namespace

TEST(Fenstertitel, GenauDieBeschriftung) {
    TempOrdner ordner;
    Meldungsrekorder meldungen;
    Hauptfenster haupt(meldungen, QString::fromStdString(ordner.Pfad().string()));
    EXPECT_EQ(Gezeigt(haupt).toStdString(), "Computergestützte Unternehmenssimulation 'Spindora 2.0'");
    const struct {
        const char* titel;
        std::function<std::unique_ptr<QWidget>()> fenster;
    } faelle[] = {
        {"Einrichten...", [&] { return std::make_unique<EinrichtenDlg>(nullptr, meldungen, QString()); }},
        {"Spielleitungsdaten...", [] { return std::make_unique<SLParameterDlg>(nullptr); }},
        {"Außerordentliche Erträge und Aufwendungen", [] { return std::make_unique<SLParErtUndAufDlg>(nullptr); }},
        {"Unternehmensdaten...", [] { return std::make_unique<UNParameterDlg>(nullptr); }},
        {"Speichermanagement", [] { return std::make_unique<TGaugeDlg>(nullptr); }},
        {"Printing", [] { return std::make_unique<Druckabbruchdialog>(nullptr, "Titel", "Drucker", "Anschluss", 1); }},
        {"Bilanzanalyse und Bilanzkritik",
         [] {
             return std::make_unique<Berichtsfensterdialog>(nullptr, Berichtsart::Kennzahlen, std::array<QString, 4>{},
                                                            QString());
         }},
        {"Frage", [] { return Meldungsboxen::Bauen("Wirklich?", "Frage", Symbol::Frage, Knoepfe::JaNein, nullptr); }},
        {" ", [] { return std::make_unique<TAboutDlg>(nullptr); }},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.titel);
        auto fenster = fall.fenster();
        EXPECT_EQ(Gezeigt(*fenster).toStdString(), fall.titel);
    }
}
