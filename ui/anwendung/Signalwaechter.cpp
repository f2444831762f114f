// Signals through a socket pair into the event loop: a signal handler may do
// no more than write a byte.
#include "Signalwaechter.h"

#include <sys/socket.h>
#include <unistd.h>
#include <QSocketNotifier>
#include <csignal>

namespace {

// Turns SIGTERM, SIGINT and SIGHUP into Beenden(): the handler writes a byte to paar[0], the
// notifier on paar[1] wakes in the event loop, and its slot emits the signal there. The pair is
// global because a signal handler is handed no object.
int paar[2] = {-1, -1};

extern "C" void SignalErhalten(int) {
    const char byte = 1;
    [[maybe_unused]] ssize_t geschrieben = ::write(paar[0], &byte, 1);
}

}  // namespace

Signalwaechter::Signalwaechter() {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, paar) != 0) return;
    melder_ = new QSocketNotifier(paar[1], QSocketNotifier::Read, this);
    connect(melder_, &QSocketNotifier::activated, this, [this] {
        char byte;
        [[maybe_unused]] ssize_t gelesen = ::read(paar[1], &byte, 1);
        emit Beenden();
    });
    struct sigaction aktion {};
    aktion.sa_handler = SignalErhalten;
    sigemptyset(&aktion.sa_mask);
    aktion.sa_flags = SA_RESTART;
    // Installed last, once the pair exists; if socketpair fails, the signals keep their former
    // action.
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(signal, &aktion, nullptr);
}

Signalwaechter::~Signalwaechter() {
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    // Handlers go before the descriptors close, or one could write to a closed one.
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(signal, &standard, nullptr);
    delete melder_;
    melder_ = nullptr;
    for (int& fd : paar) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}
