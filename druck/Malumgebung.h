// Painting needs Qt's GUI application object (the fonts, the PDF writer). A
// program without a display of its own, the command line, gets one on Qt's
// offscreen platform for as long as this object lives; Qt's own chatter on
// standard error is kept back there, where the program's messages go.
#pragma once

#include <memory>

class QGuiApplication;

class Malumgebung {
public:
    Malumgebung();
    ~Malumgebung();
    Malumgebung(const Malumgebung&) = delete;
    Malumgebung& operator=(const Malumgebung&) = delete;

private:
    std::unique_ptr<QGuiApplication> anwendung_;
};
