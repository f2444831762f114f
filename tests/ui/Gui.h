// Helpers for driving widgets in the GUI tests: find a control by its id or
// its field's name, read a dialog's tab order, type as a user would.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include "spiel/Berichtsarten.h"
#include "spiel/Eingabefelder.h"
#include "ui/berichtsfenster/PlanorBerichtDlgKennungen.h"
#include "ui/gemeinsam/Steuerelemente.h"
#include "ui/hauptdialog/Berichtszeilen.h"

// The control with the id among the children of fenster; fails the test when
// there is none.
template <class T = QWidget>
T* Element(const QWidget& fenster, int id) {
    T* element = fenster.findChild<T*>(Kennung(id));
    EXPECT_NE(element, nullptr) << "no control id" << id;
    return element;
}

// The control ids of a company decision and of a game-leader value, as the
// input table gives them.
inline int UNSteuerelement(std::string_view name) {
    const Eingabefeld* feld = UNEingabe(name);
    EXPECT_NE(feld, nullptr) << "no decision " << name;
    return feld ? feld->Steuerelement : 0;
}
inline int SLSteuerelement(std::string_view name) {
    const Eingabefeld* feld = SLEingabe(name);
    EXPECT_NE(feld, nullptr) << "no game-leader value " << name;
    return feld ? feld->Steuerelement : 0;
}

// The main dialog's report row of a kind.
inline const Berichtszeile& ZeileVon(Berichtsart art) {
    for (const Berichtszeile& z : kBerichtszeilen)
        if (z.Art == art) return z;
    ADD_FAILURE() << "no report row of kind " << static_cast<int>(art);
    return kBerichtszeilen.front();
}

// The report windows of kind art on the screen whose header shows business
// year jahr and company firma (either left empty: any), and the one among
// them (nullptr when none is open), as the game leader sees them.
inline QList<QDialog*> OffeneBerichtsfenster(Berichtsart art, const QString& jahr = {}, const QString& firma = {}) {
    const std::string_view klasse = Fenster(art).Klasse;
    QList<QDialog*> offen;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* d = qobject_cast<QDialog*>(w);
        if (!d || !d->isVisible() || d->objectName().toStdString() != klasse) continue;
        auto kopf = [d](int id) {
            auto* l = d->findChild<QLabel*>(Kennung(id));
            return l ? l->text() : QString();
        };
        if (!jahr.isEmpty() && kopf(berichtsfenster::Geschaeftsjahr) != jahr) continue;
        if (!firma.isEmpty() && kopf(berichtsfenster::Unternehmen) != firma) continue;
        offen << d;
    }
    return offen;
}
inline QDialog* OffenesBerichtsfenster(Berichtsart art, const QString& jahr = {}, const QString& firma = {}) {
    const QList<QDialog*> offen = OffeneBerichtsfenster(art, jahr, firma);
    EXPECT_LE(offen.size(), 1) << "several windows of the same header";
    return offen.isEmpty() ? nullptr : offen.front();
}
// The text a report window shows, and closing it with "&OK" (its screen
// window goes at once).
inline QString Berichtstext(const QDialog& fenster) {
    const auto* feld = fenster.findChild<QPlainTextEdit*>();
    return feld ? feld->toPlainText() : QString();
}
inline void BerichtsfensterSchliessen(QDialog& fenster) {
    fenster.findChild<QPushButton*>(Kennung(berichtsfenster::Ok))->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The object names of the enabled, visible controls that Tab reaches, in the
// order it reaches them, starting from the first one of the window.
inline QStringList Tabfolge(QWidget& fenster) {
    QStringList namen;
    QWidget* w = fenster.nextInFocusChain();
    for (int schritt = 0; w != &fenster && schritt < 500; ++schritt, w = w->nextInFocusChain()) {
        if (w->window() == &fenster && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
            w->isVisibleTo(&fenster) && !w->objectName().isEmpty())
            namen << w->objectName();
    }
    return namen;
}

// Ids as object names, for comparing with Tabfolge.
inline QStringList Kennungen(std::initializer_list<int> ids) {
    QStringList namen;
    for (int id : ids) namen << Kennung(id);
    return namen;
}

// What the window system shows of a window: its pixels as last painted
// (under the offscreen platform, the window's backing store), and the window
// as it would paint now; equal when the window on the screen shows its
// state.
inline QImage AufDemBildschirm(QWidget& fenster) {
    return fenster.screen()->grabWindow(fenster.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}
inline QImage WieEsSichMalt(QWidget& fenster) { return fenster.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Replaces an edit's text by typing, so that its filter and length limit
// apply as they do for the user.
inline void Tippen(QLineEdit& edit, const QString& text) {
    edit.clear();
    // Key by key, each carrying its character (also one without a key of
    // its own, like "ü").
    for (QChar zeichen : text) {
        QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString(zeichen));
        QCoreApplication::sendEvent(&edit, &druck);
        QKeyEvent los(QEvent::KeyRelease, 0, Qt::NoModifier, QString(zeichen));
        QCoreApplication::sendEvent(&edit, &los);
    }
}
