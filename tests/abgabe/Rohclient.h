// A client for the server's tests that sends exactly the bytes it is given,
// to the loopback address only, and reads one answer within a deadline.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

struct Rohantwort {
    int Status = 0;  // 0: closed without an answer (or none within the deadline)
    std::string Kopf;
    std::string Koerper;
    std::string Kopfwert(const std::string& name) const {
        const std::size_t von = Kopf.find("\r\n" + name + ": ");
        if (von == std::string::npos) return "";
        const std::size_t anfang = von + name.size() + 4;
        return Kopf.substr(anfang, Kopf.find("\r\n", anfang) - anfang);
    }
};

class Rohverbindung {
public:
    // empfangspuffer: the receive buffer's size in bytes (0: the system's).
    explicit Rohverbindung(int port, int empfangspuffer = 0) {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        if (empfangspuffer > 0) setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &empfangspuffer, sizeof empfangspuffer);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<uint16_t>(port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
            close(fd_);
            fd_ = -1;
        }
    }
    ~Rohverbindung() {
        if (fd_ >= 0) close(fd_);
    }
    bool Offen() const { return fd_ >= 0; }
    // Whether every byte went out (a closed connection stops it).
    bool Senden(std::string_view bytes) {
        while (!bytes.empty() && fd_ >= 0) {
            const ssize_t n = send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (n <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
        return bytes.empty();
    }
    // One answer, read until its Content-Length is in; Status 0 when the
    // server closed first or nothing came within ms.
    Rohantwort Lesen(int ms = 10000) {
        Rohantwort a;
        std::string puffer;
        const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        std::size_t kopfende = std::string::npos, laenge = 0;
        while (fd_ >= 0) {
            if (kopfende != std::string::npos && puffer.size() >= kopfende + 4 + laenge) break;
            const int rest = static_cast<int>(
                std::chrono::duration_cast<std::chrono::milliseconds>(ende - std::chrono::steady_clock::now()).count());
            if (rest <= 0) return {};
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, rest) <= 0) return {};
            char b[16384];
            const ssize_t n = recv(fd_, b, sizeof b, 0);
            if (n <= 0) return {};
            puffer.append(b, static_cast<std::size_t>(n));
            if (kopfende == std::string::npos && (kopfende = puffer.find("\r\n\r\n")) != std::string::npos) {
                a.Kopf = puffer.substr(0, kopfende + 2);
                const std::string l = a.Kopfwert("Content-Length");
                laenge = l.empty() ? 0 : std::stoul(l);
            }
        }
        if (puffer.size() < 12 || !puffer.starts_with("HTTP/1.1 ")) return {};
        a.Status = std::stoi(puffer.substr(9, 3));
        a.Koerper = puffer.substr(kopfende + 4, laenge);
        return a;
    }
    // Whether the server has closed the connection (within ms).
    bool Geschlossen(int ms) {
        pollfd p{fd_, POLLIN, 0};
        if (poll(&p, 1, ms) <= 0) return false;
        char b[4096];
        while (recv(fd_, b, sizeof b, MSG_DONTWAIT) > 0) {}
        return recv(fd_, b, sizeof b, MSG_DONTWAIT) == 0 || errno == ECONNRESET;
    }

private:
    int fd_ = -1;
};

inline std::string Anfragetext(const std::string& methode, const std::string& pfad, const std::string& sitzung = {},
                               const std::string& koerper = {}) {
    std::string t = methode + " " + pfad + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    if (!sitzung.empty()) t += "Cookie: spindora_sitzung=" + sitzung + "\r\n";
    if (methode == "POST")
        t += "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " + std::to_string(koerper.size()) +
             "\r\n";
    return t + "\r\n" + koerper;
}

// Runs the clients on threads of their own while the server's event loop
// turns on this one, until all have finished or the deadline is past.
inline bool NebenDemServer(std::vector<std::function<void()>> clients, int sekunden = 60) {
    std::atomic<int> fertig = 0;
    std::vector<std::thread> faeden;
    for (auto& c : clients)
        faeden.emplace_back([&fertig, c] {
            c();
            ++fertig;
        });
    QElapsedTimer uhr;
    uhr.start();
    while (fertig < static_cast<int>(faeden.size()) && uhr.elapsed() < sekunden * 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    const bool alle = fertig == static_cast<int>(faeden.size());
    // Threads still waiting end at their own deadlines.
    while (fertig < static_cast<int>(faeden.size())) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    for (auto& f : faeden) f.join();
    return alle;
}
