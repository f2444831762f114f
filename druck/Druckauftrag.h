// A print job on a paged device (a printer or a PDF writer): pages are asked
// for one after the other while the job has one, each on a fresh page.
#pragma once

#include <QPagedPaintDevice>
#include <QPainter>
#include <QSizeF>
#include <functional>

class Druckauftrag {
public:
    virtual ~Druckauftrag() = default;
    // Whether there is a page seite (1-based).
    virtual bool HasPage(int seite) const = 0;
    // Paints page seite with maler; groesse is the page in device pixels, its
    // top left corner being the painter's origin.
    virtual void PrintPage(int seite, QPainter& maler, QSizeF groesse) = 0;
};

// How a job ended: every page printed, stopped before a page, or the device
// could not be opened (nothing printed).
enum class Druckausgang { Fertig, Abgebrochen, Geraetefehler };

// Prints the job's pages on geraet. Before each page vorSeite(seite) is
// asked whether to go on (the cancel dialog shows the page and may stop the
// job there); without it every page is printed.
Druckausgang Drucken(Druckauftrag& auftrag, QPagedPaintDevice& geraet,
                     const std::function<bool(int seite)>& vorSeite = {});
