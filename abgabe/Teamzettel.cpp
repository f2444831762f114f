// Painting the teams' slips into a PDF.
#include "abgabe/Teamzettel.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include "abgabe/Qrcode.h"
#include "druck/PdfTextschicht.h"
#include "druck/Schriftwahl.h"

// Lays out the slips on A4 pages and returns the finished PDF as bytes. TeamzettelPdf paints one
// cell per slip through a QPainter into a memory buffer, and the QR code in each cell holds the
// address built here. That address is the slip's own with the code appended as a query, without
// its hyphens: AB-CD becomes ?code=ABCD. The text layer is corrected last, on the complete bytes.
std::string Anmeldeadresse(const Teamzettel& z) {
    std::string code;
    for (char c : z.Code)
        if (c != '-') code += c;
    return z.Adresse + "?code=" + code;
}

QByteArray TeamzettelPdf(const std::vector<Teamzettel>& zettel) {
    QByteArray inhalt;
    {
        // The block ends the lives of painter, writer and buffer in that order, so the PDF is
        // complete in inhalt before it is processed further.
        QBuffer puffer(&inhalt);
        puffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&puffer);
        pdf.setTitle(QStringLiteral("Codes der Teams"));
        pdf.setCreator(QStringLiteral("Spindora"));
        pdf.setResolution(300);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                      QPageLayout::Millimeter));
        QPainter maler(&pdf);
        // Device pixels per millimetre: 300 / 25.4 is about 11.8.
        const double mm = pdf.resolution() / 25.4;
        const QString familie = SchriftfamilieAufloesen("Helvetica");
        const auto schrift = [&](double punkt, bool fett) {
            QFont f(familie);
            // Points to pixels at the page's resolution: 18 pt is 18 / 72 * 300 = 75 pixels.
            f.setPixelSize(static_cast<int>(punkt / 72.0 * pdf.resolution()));
            f.setBold(fett);
            return f;
        };
        // A4 is 210 by 297 mm, which gives two columns of 105 and three rows of 99 without a
        // remainder; this relies on the zero margins above.
        const double breite = 105 * mm, hoehe = 99 * mm;
        for (std::size_t i = 0; i < zettel.size(); ++i) {
            // The writer starts with a page open, so slip 0 must not ask for one.
            if (i > 0 && i % 6 == 0) pdf.newPage();
            const Teamzettel& z = zettel[i];
            // Fills row by row: slip 3 lands in the right column of the second row, slip 6 at the
            // top left of the next page.
            const double x = (i % 2) * breite, y = ((i % 6) / 2) * hoehe;
            maler.setPen(QPen(Qt::gray, 0.2 * mm, Qt::DashLine));
            maler.drawRect(QRectF(x, y, breite, hoehe));
            maler.setPen(Qt::black);
            maler.setFont(schrift(18, true));
            QString titel = "Unternehmen " + QString::number(z.Unternehmen + 1);
            if (!z.Teamname.empty()) titel += " – " + QString::fromStdString(z.Teamname);
            maler.drawText(QRectF(x + 8 * mm, y + 8 * mm, breite - 16 * mm, 10 * mm), Qt::AlignLeft, titel);
            maler.setFont(schrift(11, false));
            maler.drawText(QRectF(x + 8 * mm, y + 20 * mm, breite - 16 * mm, 6 * mm), Qt::AlignLeft,
                           QStringLiteral("Abgabe der Entscheidungen im Kursraum:"));
            maler.setFont(schrift(12, true));
            maler.drawText(QRectF(x + 8 * mm, y + 27 * mm, breite - 16 * mm, 7 * mm), Qt::AlignLeft,
                           QString::fromStdString(z.Adresse));
            maler.setFont(schrift(11, false));
            maler.drawText(QRectF(x + 8 * mm, y + 37 * mm, 40 * mm, 6 * mm), Qt::AlignLeft, QStringLiteral("Code:"));
            maler.setFont(schrift(16, true));
            maler.drawText(QRectF(x + 8 * mm, y + 44 * mm, 52 * mm, 10 * mm), Qt::AlignLeft,
                           QString::fromStdString(z.Code));
            maler.setFont(schrift(8, false));
            maler.drawText(QRectF(x + 8 * mm, y + 60 * mm, 48 * mm, 30 * mm), Qt::AlignLeft | Qt::TextWordWrap,
                           QStringLiteral("Den Code nicht weitergeben. Der QR-Code öffnet die Seite mit dem Code."));
            // The QR code, 38 mm wide with its quiet zone, right of the code.
            const QImage qr = QrBild(Anmeldeadresse(z), 8);
            // Scaled to 38 mm whatever its pixel size. It starts 63 mm from the cell's left edge,
            // clear of the code's text box, which ends at 60 mm.
            maler.drawImage(QRectF(x + breite - 42 * mm, y + 38 * mm, 38 * mm, 38 * mm), qr);
        }
    }
    LeerzeichenBerichtigen(inhalt);
    return inhalt;
}
