// The window shown while a job prints: which page of how many, the job's
// title, the printer and its port, and "&Abbruch", which stops the job before
// its next page.
#pragma once

#include <QDialog>
#include <QString>

class QLabel;

class Druckabbruchdialog : public QDialog {
    Q_OBJECT
public:
    Druckabbruchdialog(QWidget* eltern, const QString& titel, const QString& drucker, const QString& anschluss,
                       int seitenzahl);
    // Shows the window, painted, before the job begins.
    void Zeigen();
    // Shows page seite; false once "&Abbruch" was pressed.
    bool Seite(int seite);

private:
    QLabel* seite_ = nullptr;
    bool abgebrochen_ = false;
};
