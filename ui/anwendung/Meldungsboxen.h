// The core's messages as message boxes: caption, text, icon and the German
// standard buttons, owned by the window the user is working in.
#pragma once

#include <QMessageBox>
#include <memory>

#include "model/Meldungen.h"

class Meldungsboxen final : public Meldungen {
public:
    // Boxes without an active window of the program belong to rueckfall.
    explicit Meldungsboxen(QWidget* rueckfall = nullptr) : rueckfall_(rueckfall) {}
    void RueckfallSetzen(QWidget* rueckfall) { rueckfall_ = rueckfall; }

    Antwort Zeigen(const std::string& text, const std::string& titel, Symbol symbol,
                   Knoepfe knoepfe = Knoepfe::Ok) override;

    // The box as it is shown, not yet run.
    static std::unique_ptr<QMessageBox> Bauen(const std::string& text, const std::string& titel, Symbol symbol,
                                              Knoepfe knoepfe, QWidget* eltern);
    // The answer for the button that closed the box; a box closed otherwise
    // (Escape, the window's close button) gives the refusing answer.
    static Antwort AntwortAuf(int knopf, Knoepfe knoepfe);

private:
    QWidget* rueckfall_;
};
