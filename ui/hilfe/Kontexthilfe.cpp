// The help mode: keys, mouse clicks and commands while it is on.
#include "Kontexthilfe.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

#include "Hilfefenster.h"
#include "ui/gemeinsam/Bilder.h"

namespace {

// The command number a control carries in its object name "id<number>"; 0
// for none.
int BefehlVon(const QObject* objekt) {
    const QString name = objekt->objectName();
    if (!name.startsWith(QLatin1String("id"))) return 0;
    bool zahl = false;
    const int id = name.mid(2).toInt(&zahl);
    return zahl ? id : 0;
}

// The command under a click: the control with an id, or the action of a
// toolbar button; the nearest one up the parents.
int BefehlUnter(QWidget* widget) {
    for (QWidget* w = widget; w && !w->isWindow(); w = w->parentWidget()) {
        if (auto* knopf = qobject_cast<QToolButton*>(w); knopf && knopf->defaultAction())
            if (int id = BefehlVon(knopf->defaultAction())) return id;
        if (int id = BefehlVon(w)) return id;
    }
    return 0;
}

}  // namespace

Kontexthilfe::Kontexthilfe() { qApp->installEventFilter(this); }

Kontexthilfe::~Kontexthilfe() {
    if (qApp) qApp->removeEventFilter(this);
    if (aktiv_) QApplication::restoreOverrideCursor();
}

Hilfefenster& Kontexthilfe::Fenster() {
    if (!fenster_) fenster_ = std::make_unique<Hilfefenster>();
    return *fenster_;
}

void Kontexthilfe::Schliessen() {
    Ausschalten();
    if (fenster_) fenster_->close();
}

void Kontexthilfe::Einschalten() {
    if (aktiv_) return;
    aktiv_ = true;
    QApplication::setOverrideCursor(Hilfecursor());
}

void Kontexthilfe::Ausschalten() {
    if (!aktiv_) return;
    aktiv_ = false;
    QApplication::restoreOverrideCursor();
}

void Kontexthilfe::ThemaOeffnen(int befehl) {
    Ausschalten();
    Fenster().ThemaZeigen(befehl);
}

bool Kontexthilfe::Abfangen(int befehl) {
    if (!aktiv_ && !f1Gedrueckt_) return false;
    ThemaOeffnen(befehl);
    return true;
}

bool Kontexthilfe::eventFilter(QObject* ziel, QEvent* ereignis) {
    switch (ereignis->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: return Taste(ziel, ereignis);
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: return Maus(ziel, ereignis);
        default: return false;
    }
}

bool Kontexthilfe::Taste(QObject* ziel, QEvent* ereignis) {
    // Key events pass every widget up the chain; each is handled once, at the
    // widget that received it first.
    if (!ziel->isWidgetType()) return false;
    auto* taste = static_cast<QKeyEvent*>(ereignis);
    if (taste->key() == Qt::Key_F1) {
        if (taste->isAutoRepeat()) return true;
        if (ereignis->type() == QEvent::KeyRelease) {
            f1Gedrueckt_ = false;
            return true;
        }
        f1Gedrueckt_ = true;
        if (auto* menue = qobject_cast<QMenu*>(ziel)) {
            // F1 in an open menu: the highlighted item is chosen, and help
            // takes its command.
            Einschalten();
            QApplication::postEvent(menue, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
            return true;
        }
        if (taste->modifiers() & Qt::ShiftModifier) Einschalten();
        else Fenster().InhaltZeigen();
        return true;
    }
    if (taste->key() == Qt::Key_Escape && aktiv_ && ereignis->type() == QEvent::KeyPress) {
        Ausschalten();
        return true;
    }
    return false;
}

bool Kontexthilfe::Maus(QObject* ziel, QEvent* ereignis) {
    if (!ziel->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(ziel);
    if (ereignis->type() == QEvent::MouseButtonRelease && loslassenSchlucken_) {
        loslassenSchlucken_ = false;
        return true;
    }
    if (!aktiv_ && !f1Gedrueckt_) return false;
    if (ereignis->type() == QEvent::MouseButtonRelease) return false;
    // Menus open and choose as usual; their command reaches Abfangen.
    if (qobject_cast<QMenu*>(widget) || qobject_cast<QMenuBar*>(widget)) return false;
    // The help window itself stays usable.
    if (fenster_ && (widget == fenster_.get() || fenster_->isAncestorOf(widget))) return false;
    const int befehl = BefehlUnter(widget);
    loslassenSchlucken_ = true;
    if (befehl) ThemaOeffnen(befehl);
    else {
        Ausschalten();
        Fenster().InhaltZeigen();
    }
    return true;
}
