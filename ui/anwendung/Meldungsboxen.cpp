// Message boxes for the core's messages.
#include "Meldungsboxen.h"

#include <QApplication>

// Shows a message as a modal Qt box and maps the button that closed it back to the core's answer.
// Zeigen picks the parent window, has Bauen make the box, runs it and hands the result to
// AntwortAuf together with the same button set. Bauen and AntwortAuf use no member state, so a box
// can be built, or a result mapped, without running one.
std::unique_ptr<QMessageBox> Meldungsboxen::Bauen(const std::string& text, const std::string& titel, Symbol symbol,
                                                  Knoepfe knoepfe, QWidget* eltern) {
    QMessageBox::Icon icon = QMessageBox::Information;
    switch (symbol) {
        case Symbol::Fehler: icon = QMessageBox::Critical; break;
        case Symbol::Ausrufezeichen: icon = QMessageBox::Warning; break;
        case Symbol::Information: icon = QMessageBox::Information; break;
        case Symbol::Frage: icon = QMessageBox::Question; break;
    }
    QMessageBox::StandardButtons knoepfeQt = QMessageBox::Ok;
    switch (knoepfe) {
        case Knoepfe::Ok: knoepfeQt = QMessageBox::Ok; break;
        case Knoepfe::OkAbbrechen: knoepfeQt = QMessageBox::Ok | QMessageBox::Cancel; break;
        case Knoepfe::JaNein: knoepfeQt = QMessageBox::Yes | QMessageBox::No; break;
        case Knoepfe::JaNeinAbbrechen: knoepfeQt = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
    }
    auto box = std::make_unique<QMessageBox>(icon, QString::fromStdString(titel), QString::fromStdString(text),
                                             knoepfeQt, eltern);
    // Texts are plain: a lecturer's name with "<" must not turn into markup.
    box->setTextFormat(Qt::PlainText);
    return box;
}

Antwort Meldungsboxen::AntwortAuf(int knopf, Knoepfe knoepfe) {
    switch (knopf) {
        case QMessageBox::Ok: return Antwort::Ok;
        case QMessageBox::Yes: return Antwort::Ja;
        case QMessageBox::No: return Antwort::Nein;
        case QMessageBox::Cancel: return Antwort::Abbrechen;
        default: break;
    }
    // Reached when the result is none of the four buttons, so the set shown decides: JaNein gives
    // Nein, OkAbbrechen and JaNeinAbbrechen give Abbrechen.
    switch (knoepfe) {
        case Knoepfe::Ok: return Antwort::Ok;
        case Knoepfe::JaNein: return Antwort::Nein;
        default: return Antwort::Abbrechen;
    }
}

Antwort Meldungsboxen::Zeigen(const std::string& text, const std::string& titel, Symbol symbol, Knoepfe knoepfe) {
    // An open modal dialog comes first, so that the box belongs to it and not to a window it
    // blocks. If rueckfall_ is null too, the box has no parent.
    QWidget* eltern = QApplication::activeModalWidget();
    if (!eltern) eltern = QApplication::activeWindow();
    if (!eltern) eltern = rueckfall_;
    auto box = Bauen(text, titel, symbol, knoepfe, eltern);
    return AntwortAuf(box->exec(), knoepfe);
}
