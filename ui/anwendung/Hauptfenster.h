// The main window: a fixed-size frame with the menu, the dockable toolbar and
// the status bar around the main dialog. It forwards every menu and toolbar
// command to the main dialog and keeps their enabled states in step with it.
#pragma once

#include <QMainWindow>
#include <functional>
#include <map>

class Meldungen;
class QAction;
class QToolBar;
class SpindoraDlgClient;

class Hauptfenster : public QMainWindow {
    Q_OBJECT
public:
    static const QString Titel;

    // The main dialog's simulation lives in ordner.
    Hauptfenster(Meldungen& meldungen, const QString& ordner, QWidget* eltern = nullptr);

    SpindoraDlgClient& Dialog() const { return *dialog_; }
    // The action of a menu or toolbar command.
    QAction* Aktion(int befehl) const;

    // Asked before the window closes; only true lets it close. Without one
    // the window closes at once.
    std::function<bool()> DarfSchliessen;

    // Brings the menu and toolbar commands into the state of the dialog.
    void BefehleAbgleichen();

signals:
    // Once, when the window has been painted for the first time.
    void Gezeigt();
    // When the window has been closed.
    void Geschlossen();

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;

private:
    QAction* AktionAnlegen(int befehl, const QString& text);
    void MenueAnlegen();
    void WerkzeugleisteAnlegen();
    void SchriftEinpassen();

    SpindoraDlgClient* dialog_;
    QToolBar* werkzeugleiste_ = nullptr;
    std::map<int, QAction*> aktionen_;
    bool gezeigt_ = false;
};
