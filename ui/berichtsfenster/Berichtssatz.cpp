// Setting a report's text in its window's field.
#include "Berichtssatz.h"

#include <QAbstractTextDocumentLayout>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <cmath>
#include <vector>

#include "Berichtsschrift.h"

namespace {

// The room of the field's text between its margins.
qreal Platz(const QPlainTextEdit& feld) { return feld.viewport()->width() - 2 * feld.document()->documentMargin(); }

// The field's only line of block b, laid out.
QTextLine Zeile(const QTextBlock& b) {
    b.document()->documentLayout()->blockBoundingRect(b);
    return b.layout()->lineAt(0);
}

void Setzen(QPlainTextEdit& feld, const QString& text, std::span<const int> stopps, const QFont& schrift) {
    feld.setFont(schrift);
    // Tab stops in dialog units of the report font; past the last one a stop
    // every 32 units, as without a table.
    const double einheit = Tabeinheit(schrift);
    QList<qreal> positionen;
    for (int du : stopps) positionen.append(du * einheit);
    QTextOption option = feld.document()->defaultTextOption();
    option.setTabArray(positionen);
    feld.document()->setDefaultTextOption(option);
    feld.setTabStopDistance(32 * einheit);
    feld.setPlainText(text);
}

// The widest line but the rules.
qreal BreitesteZeile(const QPlainTextEdit& feld) {
    qreal breitest = 0;
    for (QTextBlock b = feld.document()->begin(); b.isValid(); b = b.next())
        if (!IstLinie(b.text())) breitest = std::max(breitest, Zeile(b).naturalTextWidth());
    return breitest;
}

struct Stauchung {
    int Von;  // in the document
    int Bis;
    int Prozent;
};

// The tab stops of the field in pixels from the text's left edge, as far as
// x reaches.
std::vector<qreal> Stopps(const QPlainTextEdit& feld, qreal bis) {
    const QTextOption option = feld.document()->defaultTextOption();
    std::vector<qreal> stopps;
    for (const QTextOption::Tab& t : option.tabs()) stopps.push_back(t.position);
    const qreal schritt = feld.tabStopDistance();
    qreal x = stopps.empty() ? 0 : stopps.back();
    while (schritt > 0 && x < bis) {
        x = (std::floor(x / schritt) + 1) * schritt;
        stopps.push_back(x);
    }
    return stopps;
}

// The condensings of block b: a rule wider than the room to the room; a
// piece whose ink ends less than the gap before the next piece's ink (at the
// stop the tab after it goes to) into the room that leaves the gap, but never
// so far that it stops short of a stop it passed (the tab after it would then
// go to that stop, moving what follows into another column), nor below four
// fifths of its width.
void Stauchungen(const QPlainTextEdit& feld, const QTextBlock& b, std::vector<Stauchung>& liste) {
    const QString t = b.text();
    if (t.isEmpty()) return;
    const QTextLine zeile = Zeile(b);
    const qreal platz = Platz(feld);
    auto prozent = [](qreal faktor) { return static_cast<int>(std::floor(faktor * 100)); };
    if (IstLinie(t)) {
        const qreal breite = zeile.naturalTextWidth();
        // Positions in a text document are int, a block's text no longer.
        const int ende = b.position() + static_cast<int>(t.size());
        if (breite > platz) liste.push_back({b.position(), ende, prozent(platz / breite)});
        return;
    }
    const qreal null = zeile.cursorToX(0);
    const qreal abstand = kMindestabstand * QFontInfo(feld.font()).pixelSize();
    const std::vector<qreal> stopps = Stopps(feld, zeile.naturalTextWidth());
    auto istLeer = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    for (int anfang = 0; anfang < t.size();) {
        int ende = t.indexOf(QLatin1Char('\t'), anfang);
        if (ende < 0) ende = static_cast<int>(t.size());
        int tinte = anfang, tintenende = ende;
        while (tinte < ende && t[tinte] == QLatin1Char(' ')) ++tinte;
        while (tintenende > tinte && t[tintenende - 1] == QLatin1Char(' ')) --tintenende;
        int naechste = ende;
        while (naechste < t.size() && istLeer(t[naechste])) ++naechste;
        if (tintenende > tinte && ende < t.size() && naechste < t.size()) {
            const qreal links = zeile.cursorToX(tinte), rechts = zeile.cursorToX(tintenende);
            const qreal luecke = zeile.cursorToX(naechste) - rechts;
            if (luecke < abstand) {
                // The last stop the piece passed, from the text's left edge.
                qreal passiert = links;
                for (qreal s : stopps)
                    if (null + s > links + 0.5 && null + s < rechts) passiert = null + s;
                const qreal neu = rechts - (abstand - luecke);
                const qreal faktor = (neu - links) / (rechts - links);
                if (neu > passiert + 0.5 && faktor >= 0.8)
                    liste.push_back({b.position() + tinte, b.position() + tintenende, prozent(faktor)});
            }
        }
        anfang = ende + 1;
    }
}

}  // namespace

QString Fenstertext(QString text) {
    text.remove(QLatin1Char('\r'));
    QStringList zeilen = text.split(QLatin1Char('\n'));
    // The line end of the last row opens no further line.
    if (!zeilen.isEmpty() && zeilen.back().isEmpty()) zeilen.removeLast();
    for (QString& z : zeilen) {
        qsizetype ende = z.size();
        while (ende > 0 && (z[ende - 1] == QLatin1Char(' ') || z[ende - 1] == QLatin1Char('\t'))) --ende;
        z.truncate(ende);
    }
    return zeilen.join(QLatin1Char('\n'));
}

bool IstLinie(const QString& zeile) {
    if (zeile.size() < 2) return false;
    const QChar zeichen = zeile[0];
    if (!QStringLiteral("-=*x").contains(zeichen)) return false;
    for (QChar c : zeile)
        if (c != zeichen) return false;
    return true;
}

void Einpassen(QPlainTextEdit& feld, const QString& text, std::span<const int> stopps) {
    const int groesse = QFontInfo(feld.font()).pixelSize();
    int pixel = groesse;
    for (;; --pixel) {
        Setzen(feld, text, stopps, Berichtsschrift(pixel));
        if (pixel <= groesse - 3 || BreitesteZeile(feld) <= Platz(feld)) break;
    }
    std::vector<Stauchung> liste;
    for (QTextBlock b = feld.document()->begin(); b.isValid(); b = b.next()) Stauchungen(feld, b, liste);
    if (liste.empty()) return;
    // A document of its own, condensed before the field lays it out, so that
    // the field's width is that of the condensed lines (a layout once made
    // keeps the width of its widest line).
    auto* dokument = new QTextDocument(&feld);
    dokument->setDocumentLayout(new QPlainTextDocumentLayout(dokument));
    dokument->setDefaultFont(feld.font());
    dokument->setDefaultTextOption(feld.document()->defaultTextOption());
    dokument->setDocumentMargin(feld.document()->documentMargin());
    dokument->setUndoRedoEnabled(false);
    dokument->setPlainText(text);
    QTextCursor cursor(dokument);
    for (const Stauchung& s : liste) {
        cursor.setPosition(s.Von);
        cursor.setPosition(s.Bis, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setFontStretch(s.Prozent);
        cursor.mergeCharFormat(format);
    }
    // The field's own first document goes with it.
    const qreal tabstopp = feld.tabStopDistance();
    feld.setDocument(dokument);
    feld.setTabStopDistance(tabstopp);
}
