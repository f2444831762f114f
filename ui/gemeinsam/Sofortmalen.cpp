// Painting a window before and between the steps of work.
#include "Sofortmalen.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

void ZeigenUndMalen(QWidget& fenster) {
    fenster.show();
    // The window is painted once the window system has mapped it (on X11 a
    // round trip later); a timer wakes the wait for that in short steps.
    QWindow* fensterchen = fenster.windowHandle();
    QElapsedTimer uhr;
    uhr.start();
    QTimer wecker;
    wecker.start(10);
    while (fensterchen && !fensterchen->isExposed() && uhr.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    JetztMalen(fenster);
}

void JetztMalen(QWidget& fenster) {
    fenster.repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
