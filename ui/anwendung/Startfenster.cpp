// The splash window.
#include "Startfenster.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSplashScreen>
#include <QTimer>

#include "ui/gemeinsam/Bilder.h"

QSplashScreen* StartfensterZeigen() {
    QScreen* bildschirm = QGuiApplication::primaryScreen();
    const qreal dichte = bildschirm ? bildschirm->devicePixelRatio() : 1.0;
    auto* fenster = new QSplashScreen(Startbild().pixmap(Startbildgroesse, dichte), Qt::WindowStaysOnTopHint);
    fenster->setObjectName(QStringLiteral("startfenster"));
    fenster->setAttribute(Qt::WA_DeleteOnClose);
    fenster->setFixedSize(Startbildgroesse);
    // Centred by its own size: the splash centres itself by its picture's,
    // which would leave it off centre were the picture ever missing.
    if (bildschirm) {
        QRect rahmen(QPoint(), Startbildgroesse);
        rahmen.moveCenter(bildschirm->geometry().center());
        fenster->move(rahmen.topLeft());
    }
    fenster->show();
    QTimer::singleShot(3000, fenster, &QSplashScreen::close);
    return fenster;
}
