// Numbers typed into the company decision dialog key by key, as a German
// keyboard types them: the one number rule of the command line and the
// sheets, a refusal that keeps the dialog open, and the one question about a
// value outside its usual range.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <cstring>

#include "Spielleiter.h"

namespace {

// Presses the keys of text into edit: digits from the main block, a comma
// from the numeric keypad (its decimal key types a comma on a German layout),
// a point and letters as themselves.
void TastenDruecken(QLineEdit& edit, const QString& text) {
    edit.setFocus();
    edit.selectAll();
    QKeyEvent loeschen(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QCoreApplication::sendEvent(&edit, &loeschen);
    for (QChar zeichen : text) {
        const bool komma = zeichen == QLatin1Char(',');
        const int taste = komma ? static_cast<int>(Qt::Key_Comma) : zeichen.toUpper().unicode();
        const Qt::KeyboardModifiers umschalt = komma ? Qt::KeypadModifier : Qt::NoModifier;
        QKeyEvent druck(QEvent::KeyPress, taste, umschalt, QString(zeichen));
        QCoreApplication::sendEvent(&edit, &druck);
        QKeyEvent los(QEvent::KeyRelease, taste, umschalt, QString(zeichen));
        QCoreApplication::sendEvent(&edit, &los);
    }
}

float AlsFloat(const TUNParameter& un, const char* feld) {
    const Eingabefeld* f = UNEingabe(feld);
    float x;
    std::memcpy(&x, FeldZeiger(un, *f->Feld, f->Index), 4);
    return x;
}

}  // namespace

TEST(Zahleingabe, TastenImEntscheidungsdialog) {
    enum Ausgang { Gespeichert, Abgelehnt, GefragtJa, GefragtNein };
    const struct {
        const char* Feld;
        QString Tasten;
        Ausgang Erwartet;
        float Wert;           // stored once the dialog closed with OK (else the value before stays)
        const char* Meldung;  // part of the message shown, if any
    } faelle[] = {
        {"Preis", "5,9", Gespeichert, 5.9f, nullptr},  // no longer 59
        {"Preis", "6.05", Gespeichert, 6.05f, nullptr},
        {"Preis", "6,5a", Gespeichert, 6.5f, nullptr},  // the filter lets no letter in
        {"Werbung", "1.250", Abgelehnt, 0, "1250 (Punkt als Tausendertrennzeichen) oder 1,25"},
        {"Werbung", "1,250", Gespeichert, 1.25f, nullptr},
        {"Preis", "1.2.3", Abgelehnt, 0, "mehr als ein Dezimaltrennzeichen"},
        {"Preis", "", Abgelehnt, 0, "ein Wert fehlt"},
        {"Zusatzkosten", "0,05", GefragtJa, 0.05f, "als Bruch geschrieben? 5 % wird als 5 eingegeben"},
        {"Werbung", "1200000", GefragtNein, 0, "außerhalb des üblichen Bereichs (0 bis 10 Mio DM)"},
    };
    TempOrdner ordner;
    Spielleiter s(ordner.Pfad());
    s.Neu(2, false);
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.Feld) + " '" + f.Tasten.toStdString() + "'");
        const float vorher = AlsFloat(s.Spielstand().UNParameter(0, 0), f.Feld);
        s.meldungen.Liste.clear();
        s.meldungen.Vorgabe = f.Erwartet == GefragtNein ? Antwort::Nein : Antwort::Ja;
        bool offenNachOk = false;
        s.Dann([&](QDialog& d) {
            TastenDruecken(*Element<QLineEdit>(d, UNSteuerelement(f.Feld)), f.Tasten);
            Element<QPushButton>(d, unparameter::Ok)->click();
            offenNachOk = d.isVisible();
            if (offenNachOk) Element<QPushButton>(d, unparameter::Abbruch)->click();
        });
        s.Klick(befehl::Unternehmensdaten);
        const bool gespeichert = f.Erwartet == Gespeichert || f.Erwartet == GefragtJa;
        EXPECT_EQ(offenNachOk, !gespeichert);
        EXPECT_EQ(AlsFloat(s.Spielstand().UNParameter(0, 0), f.Feld), gespeichert ? f.Wert : vorher);
        if (f.Meldung) {
            ASSERT_EQ(s.meldungen.Liste.size(), 1u);
            EXPECT_NE(s.meldungen.Liste[0].Text.find(f.Meldung), std::string::npos) << s.meldungen.Liste[0].Text;
            EXPECT_EQ(s.meldungen.Liste[0].Titel, f.Erwartet == Abgelehnt ? "Information" : "Frage");
        } else {
            EXPECT_TRUE(s.meldungen.Liste.empty()) << s.meldungen.Liste[0].Text;
        }
    }
}
