// Small pieces shared by the dialogs: the object name that carries a control's
// id, the width of a nine-character edit, and a push button whose caption
// wraps over several lines.
#pragma once

#include <QPushButton>
#include <QString>

class QLabel;
class QLineEdit;

// "id" and the number: every control with an id is found by this name.
QString Kennung(int id);

// Wide enough for the nine characters an edit takes.
int Eingabebreite(const QLineEdit& edit);

// A push button whose caption is wrapped at its blanks to the button's width;
// text() stays the caption as given.
class Mehrzeilenknopf : public QPushButton {
    Q_OBJECT
public:
    Mehrzeilenknopf(const QString& text, int breite, QWidget* eltern);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    int breite_;
    QRect Textflaeche() const;
};

// A label, wrapped at its blanks when its column is narrow.
QLabel* Text(const QString& text, QWidget* eltern, bool umbrechen = false);
