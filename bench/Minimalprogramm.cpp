// The yardstick for the desktop program's start: the least a Qt Widgets
// program does to show a main window of the same size, ending as soon as it
// has been painted, as the program does with --quit-when-shown. With
// --mit-text the window shows one line of text, so that the fonts are loaded
// as in any window that shows text.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

namespace {

class Fenster : public QMainWindow {
protected:
    void paintEvent(QPaintEvent* ereignis) override {
        QMainWindow::paintEvent(ereignis);
        if (gezeigt_) return;
        gezeigt_ = true;
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    }

private:
    bool gezeigt_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication anwendung(argc, argv);
    Fenster fenster;
    if (QApplication::arguments().contains(QStringLiteral("--mit-text")))
        fenster.setCentralWidget(new QLabel(QStringLiteral("Computergestützte Unternehmenssimulation")));
    fenster.setFixedSize(520, 489);
    fenster.show();
    return anwendung.exec();
}
