// A horizontal scroll bar whose keys move it the way clicks on its arrow
// buttons do: Right and Down one step towards the right end, Left and Up one
// towards the left, the page keys a page, Home and End to the ends. Qt's
// horizontal scroll bar turns Left and Right round (it inverts its keys so
// that Up moves a vertical one up).
#pragma once

#include <QScrollBar>

class Rollbalken : public QScrollBar {
    Q_OBJECT
public:
    explicit Rollbalken(QWidget* eltern);

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
};
