// Small pieces shared by the dialogs: the object name that carries a control's
// id, the width of a nine-character edit, and a label.
#pragma once

#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

// "id" and the number: every control with an id is found by this name.
QString Kennung(int id);

// Wide enough for the nine characters an edit takes.
int Eingabebreite(const QLineEdit& edit);

// A label, wrapped at its blanks when its column is narrow.
QLabel* Text(const QString& text, QWidget* eltern, bool umbrechen = false);
