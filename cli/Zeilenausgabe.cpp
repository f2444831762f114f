// Standard output written beside the command's own work.
#include "Zeilenausgabe.h"

#include <pthread.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <deque>
#include <mutex>
#include <string_view>
#include <thread>

// Passes lines from the calling thread to one detached writer through a queue guarded by a single
// mutex. Zeile queues a line or drops it, Schreibfaden takes lines out and writes them with the
// lock released, and Leeren waits for the queue and the line in hand. Both sides hold the state
// through a shared_ptr, so it outlives whichever ends first.
struct Zeilenausgabe::Zustand {
    std::mutex Sperre;
    std::condition_variable Signal;
    std::deque<std::string> Zeilen;
    std::size_t Wartend = 0;  // bytes in Zeilen
    bool Schreibt = false;    // a line is being written
    bool Ende = false;
    bool Verloren = false;  // the reader has gone
    std::size_t Ausgelassen = 0;
};

namespace {

bool Schreiben(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
        // A signal that interrupts the write is no failure; a partial write goes round again with
        // the remaining bytes.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

void Zeilenausgabe::Schreibfaden(std::shared_ptr<Zustand> z) {
    // A closed pipe answers the write with EPIPE here instead of ending the
    // program.
    sigset_t signale;
    sigemptyset(&signale);
    sigaddset(&signale, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signale, nullptr);
    std::unique_lock<std::mutex> l(z->Sperre);
    for (;;) {
        z->Signal.wait(l, [&] { return !z->Zeilen.empty() || z->Ende; });
        // Ende alone does not stop the thread: lines still queued are written first.
        if (z->Zeilen.empty()) return;
        const std::string zeile = std::move(z->Zeilen.front());
        z->Zeilen.pop_front();
        // Set before the lock is released, or Leeren would see an empty queue and report success
        // during the write.
        z->Schreibt = true;
        l.unlock();
        const bool geschrieben = Schreiben(zeile);
        l.lock();
        // Subtracted only after the write, so the line in hand still counts towards the limit.
        z->Wartend -= zeile.size();
        z->Schreibt = false;
        if (!geschrieben) {
            z->Verloren = true;
            z->Zeilen.clear();
            z->Wartend = 0;
        }
        z->Signal.notify_all();
    }
}

Zeilenausgabe::Zeilenausgabe() : zustand_(std::make_shared<Zustand>()) { std::thread(Schreibfaden, zustand_).detach(); }

Zeilenausgabe::~Zeilenausgabe() {
    std::lock_guard<std::mutex> l(zustand_->Sperre);
    zustand_->Ende = true;
    zustand_->Signal.notify_all();
}

void Zeilenausgabe::Zeile(std::string text) {
    text += '\n';
    std::lock_guard<std::mutex> l(zustand_->Sperre);
    Zustand& z = *zustand_;
    if (z.Verloren) return;
    if (z.Ausgelassen > 0 && z.Wartend == 0 && !z.Schreibt) {
        text =
            "(" + std::to_string(z.Ausgelassen) + " Zeilen ausgelassen, weil die Ausgabe nicht gelesen wurde)\n" + text;
        z.Ausgelassen = 0;
    }
    // With 16000 bytes waiting, 384 more still fit, line end included; 385 do not.
    if (z.Wartend + text.size() > GroessteWartendeAusgabe) {
        ++z.Ausgelassen;
        return;
    }
    z.Wartend += text.size();
    z.Zeilen.push_back(std::move(text));
    z.Signal.notify_all();
}

bool Zeilenausgabe::Leeren(std::chrono::milliseconds frist) {
    std::unique_lock<std::mutex> l(zustand_->Sperre);
    return zustand_->Signal.wait_for(l, frist, [&] { return zustand_->Zeilen.empty() && !zustand_->Schreibt; });
}
