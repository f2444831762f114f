// Reading lines from standard input without losing any between the event
// loop and a waiting question: both take them from one buffer.
#include "Konsole.h"

#include <unistd.h>
#include <QSocketNotifier>
#include <cerrno>

Konsole::Konsole(int ein) : ein_(ein), melder_(new QSocketNotifier(ein, QSocketNotifier::Read, this)) {
    connect(melder_, &QSocketNotifier::activated, this, &Konsole::Verfuegbar);
}

bool Konsole::Nachlesen() {
    char block[512];
    ssize_t n;
    do n = ::read(ein_, block, sizeof block);
    while (n < 0 && errno == EINTR);
    if (n <= 0) {
        ende_ = true;
        melder_->setEnabled(false);
        return false;
    }
    puffer_.append(block, static_cast<std::size_t>(n));
    return true;
}

std::optional<std::string> Konsole::ZeileImPuffer() {
    const auto ende = puffer_.find('\n');
    if (ende == std::string::npos) {
        if (!ende_ || puffer_.empty()) return std::nullopt;
        std::string rest = std::move(puffer_);  // a last line without its line end
        puffer_.clear();
        return rest;
    }
    std::string zeile = puffer_.substr(0, ende);
    puffer_.erase(0, ende + 1);
    return zeile;
}

std::optional<std::string> Konsole::Zeile() {
    for (;;) {
        if (auto zeile = ZeileImPuffer()) return zeile;
        if (ende_ || !Nachlesen()) return ZeileImPuffer();
    }
}

void Konsole::Verfuegbar() {
    Nachlesen();
    while (auto zeile = ZeileImPuffer()) {
        bool zahl = false;
        const int id = QString::fromStdString(*zeile).trimmed().toInt(&zahl);
        if (zahl) emit Befehl(id);
    }
}
