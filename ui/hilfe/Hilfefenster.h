// The program's own help: German HTML pages in its resources, the contents
// and one topic per command, numbered like the command, in a text browser.
#pragma once

#include <QUrl>
#include <QWidget>

class QTextBrowser;

class Hilfefenster : public QWidget {
    Q_OBJECT
public:
    explicit Hilfefenster(QWidget* eltern = nullptr);

    void InhaltZeigen();
    void ThemaZeigen(int befehl);

    // The page of a command's topic: its own, or that of the group of
    // controls it belongs to; the contents for anything else.
    static QUrl ThemaVon(int befehl);

private:
    void Zeigen(const QUrl& seite);
    QTextBrowser* browser_;
};
