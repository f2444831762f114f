// Small pieces shared by the dialogs: the object name that carries a control's
// id, and a label.
#pragma once

#include <QString>

class QLabel;
class QWidget;

// "id" and the number: every control with an id is found by this name.
QString Kennung(int id);

// A label, wrapped at its blanks when its column is narrow.
QLabel* Text(const QString& text, QWidget* eltern, bool umbrechen = false);
