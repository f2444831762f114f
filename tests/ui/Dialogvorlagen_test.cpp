// The three parameter dialogs against their templates: the dialog's size and
// every control's rectangle as the template gives them in dialog units, in
// pixels of the tests' font; every control placed from the template;
// every text whole inside its rectangle, every control inside the dialog and
// inside its group's frame below the caption, and no two controls on top of
// each other; a word broken at a hyphen goes on in the next line.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <functional>
#include <memory>

#include "ui/eingabe/SLParErtUndAufDlg.h"
#include "ui/eingabe/SLParameterDlg.h"
#include "ui/eingabe/UNParameterDlg.h"

namespace {

// A template rectangle in pixels of the tests' font, exactly: a dialog unit
// is 7/4 pixels across and 14/8 down there.
QRectF Genau(const Vorlagenrechteck& r) {
    return {r.X * 7.0 / 4, r.Y * 14.0 / 8, r.Breite * 7.0 / 4, r.Hoehe * 14.0 / 8};
}

// Each edge of a control less than a pixel from its template's exact edge:
// the conversion rounds each edge to whole pixels on its own, so that
// controls that meet in the template meet on the screen and a rounding never
// adds up along a row.
bool Ungefaehr(const QRect& a, const QRectF& b) {
    return std::abs(a.x() - b.left()) < 1 && std::abs(a.y() - b.top()) < 1 &&
           std::abs(a.x() + a.width() - b.right()) < 1 && std::abs(a.y() + a.height() - b.bottom()) < 1;
}

std::string Name(const QWidget* w) {
    const QString text = qobject_cast<const QLabel*>(w)            ? qobject_cast<const QLabel*>(w)->text()
                         : qobject_cast<const QAbstractButton*>(w) ? qobject_cast<const QAbstractButton*>(w)->text()
                         : qobject_cast<const QGroupBox*>(w)       ? qobject_cast<const QGroupBox*>(w)->title()
                                                                   : QString();
    return (w->metaObject()->className() + (" " + w->objectName() + " '" + text + "'")).toStdString();
}

// The room a control's text needs: a label's lines as it breaks them, a
// button's or check box's size for its caption, an edit's line of text
// inside its frame.
bool TextPasst(QWidget* w, std::string& warum) {
    const QRect r = w->rect();
    if (auto* l = qobject_cast<QLabel*>(w)) {
        const int flaggen = int(l->alignment()) | (l->wordWrap() ? int(Qt::TextWordWrap) : 0);
        const QRect noetig = l->fontMetrics().boundingRect(l->contentsRect(), flaggen, l->text());
        warum = "needs " + std::to_string(noetig.width()) + " x " + std::to_string(noetig.height());
        return noetig.width() <= r.width() && noetig.height() <= r.height();
    }
    if (qobject_cast<QPushButton*>(w) || qobject_cast<QCheckBox*>(w)) {
        const QSize noetig = w->sizeHint();
        warum = "needs " + std::to_string(noetig.width()) + " x " + std::to_string(noetig.height());
        return noetig.width() <= r.width() && noetig.height() <= r.height();
    }
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        const int rahmen = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e);
        warum = "frame " + std::to_string(rahmen);
        return r.height() - 2 * rahmen >= e->fontMetrics().height();
    }
    return true;
}

struct Vorlagenfall {
    const char* name;
    std::function<std::unique_ptr<PlanorDialog>()> dialog;
    QSize einheiten;  // the template's size in dialog units
    QSize pixel;      // the same in pixels of the tests' font, by hand
};

}  // namespace

TEST(Dialogvorlagen, GroesseUndJedesSteuerelementWieDieVorlage) {
    // The tests' font (DejaVu Sans at 12 pixels) has an average letter 7
    // pixels wide and 14 high: a dialog unit is 7/4 pixels across and 14/8
    // down, so 358 x 267 units are 626.5 x 467.25, whole 626 x 467.
    const Dialogeinheiten du(QApplication::font());
    ASSERT_EQ(du.X(4), 7);
    ASSERT_EQ(du.Y(8), 14);
    const Vorlagenfall faelle[] = {
        {"game-leader data", [] { return std::make_unique<SLParameterDlg>(nullptr); }, {358, 267}, {626, 467}},
        {"extraordinary items", [] { return std::make_unique<SLParErtUndAufDlg>(nullptr); }, {276, 113}, {483, 197}},
        {"company decisions", [] { return std::make_unique<UNParameterDlg>(nullptr); }, {291, 207}, {509, 362}},
    };
    for (const Vorlagenfall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        auto dialog = fall.dialog();
        dialog->show();
        QApplication::processEvents();
        EXPECT_EQ(dialog->Vorlagengroesse(), fall.einheiten);
        EXPECT_EQ(dialog->size(), fall.pixel);
        EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());

        std::vector<QWidget*> platziert;
        std::vector<QGroupBox*> gruppen;
        for (const PlanorDialog::Platz& p : dialog->Vorlage()) {
            SCOPED_TRACE(Name(p.Element));
            platziert.push_back(p.Element);
            const QRectF soll = Genau(p.Rechteck);
            EXPECT_TRUE(Ungefaehr(p.Element->geometry(), soll))
                << "at " << p.Element->x() << "," << p.Element->y() << " " << p.Element->width() << "x"
                << p.Element->height() << ", template " << soll.x() << "," << soll.y() << " " << soll.width() << "x"
                << soll.height();
            EXPECT_TRUE(dialog->rect().contains(p.Element->geometry()));
            std::string warum;
            EXPECT_TRUE(TextPasst(p.Element, warum)) << warum;
            // "Lageran- bauten:" is "Lageran-" over "bauten:" ("Roh- Hilfs-
            // u. Betriebsstoffe:" keeps its hyphens: they stand for words).
            if (auto* l = qobject_cast<QLabel*>(p.Element)) {
                EXPECT_FALSE(l->text().contains(QRegularExpression(QStringLiteral("- [a-zäöüß]{2}"))));
            }
            if (auto* g = qobject_cast<QGroupBox*>(p.Element)) gruppen.push_back(g);
        }
        // Nothing stands on the dialog but from its template.
        for (QWidget* w : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (w->isVisible()) {
                EXPECT_NE(std::find(platziert.begin(), platziert.end(), w), platziert.end()) << Name(w);
            }
        }
        // A control that reaches into a group lies wholly inside its frame,
        // below its caption; two controls never overlap.
        for (QWidget* w : platziert) {
            if (qobject_cast<QGroupBox*>(w)) continue;
            SCOPED_TRACE(Name(w));
            for (QGroupBox* g : gruppen) {
                if (!g->geometry().intersects(w->geometry())) continue;
                const QRect innen = g->contentsRect().translated(g->pos());
                EXPECT_TRUE(innen.contains(w->geometry()))
                    << "in " << Name(g) << " inside " << innen.x() << "," << innen.y() << " " << innen.width() << "x"
                    << innen.height() << ", at " << w->x() << "," << w->y() << " " << w->width() << "x" << w->height();
            }
            for (QWidget* anderer : platziert) {
                if (anderer == w || qobject_cast<QGroupBox*>(anderer)) continue;
                EXPECT_FALSE(anderer->geometry().intersects(w->geometry())) << "overlaps " << Name(anderer);
            }
        }
    }
}
