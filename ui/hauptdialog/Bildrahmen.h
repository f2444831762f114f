// The main dialog's picture frame: its picture drawn stretched into it.
#pragma once

#include <QFrame>
#include <QIcon>

class Bildrahmen : public QFrame {
    Q_OBJECT
public:
    Bildrahmen(QIcon bild, QWidget* eltern);

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    QIcon bild_;
};
