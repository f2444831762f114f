// The splash window.
#include "Startfenster.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSplashScreen>
#include <QTimer>

#include "ui/gemeinsam/Bilder.h"

QSplashScreen* StartfensterZeigen() {
    const qreal dichte = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->devicePixelRatio() : 1.0;
    auto* fenster = new QSplashScreen(Startbild().pixmap(Startbildgroesse, dichte), Qt::WindowStaysOnTopHint);
    fenster->setObjectName(QStringLiteral("startfenster"));
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    fenster->setFixedSize(Startbildgroesse);
    fenster->show();
    QTimer::singleShot(3000, fenster, &QSplashScreen::close);
    return fenster;
}
