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
    // What the window system has said so far (the window became active, took
    // the focus) is taken in first and the painting comes last: an event
    // taken after the painting could change the window's look (the focused
    // button's frame) without painting it, until the next step.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // repaint() hands the pixels to the window system at once (the backing
    // store is flushed); nothing may be taken in after it.
    fenster.repaint();
}
