// Mending the blanks of the ToUnicode maps in Qt's PDF files.
#include "druck/PdfTextschicht.h"

#include <QFile>
#include <QSaveFile>
#include <string_view>

namespace {

constexpr std::string_view kTab = "<0009>";
constexpr std::string_view kBlank = "<0020>";

// The next token of a CMap section from p: a hex string "<...>", "[" or "]";
// returns its end, or npos at the section's end.
qsizetype Naechstes(const QByteArray& pdf, qsizetype p, qsizetype ende, qsizetype& anfang) {
    while (p < ende && pdf[p] != '<' && pdf[p] != '[' && pdf[p] != ']') ++p;
    if (p >= ende) return -1;
    anfang = p;
    if (pdf[p] != '<') return p + 1;
    const qsizetype zu = pdf.indexOf('>', p);
    return zu < 0 || zu >= ende ? -1 : zu + 1;
}

bool IstTab(const QByteArray& pdf, qsizetype anfang, qsizetype ende) {
    return std::string_view(pdf.constData() + anfang, static_cast<std::size_t>(ende - anfang)) == kTab;
}

void Ersetzen(QByteArray& pdf, qsizetype anfang, int& geaendert) {
    pdf.replace(anfang, static_cast<qsizetype>(kBlank.size()), kBlank.data(), static_cast<qsizetype>(kBlank.size()));
    ++geaendert;
}

// "n beginbfchar <code> <text> ... endbfchar": the second of each pair is
// the text.
void ZeichenBerichtigen(QByteArray& pdf, qsizetype p, qsizetype ende, int& geaendert) {
    qsizetype anfang = 0;
    for (bool text = false; (p = Naechstes(pdf, p, ende, anfang)) >= 0; text = !text)
        if (text && IstTab(pdf, anfang, p)) Ersetzen(pdf, anfang, geaendert);
}

// "n beginbfrange <von> <bis> <text> ... endbfrange", or with an array of
// texts "[<t1> <t2> ...]" in place of <text>; a single text stands for a
// range of one code only when von equals bis.
void BereicheBerichtigen(QByteArray& pdf, qsizetype p, qsizetype ende, int& geaendert) {
    qsizetype anfang = 0;
    while (true) {
        qsizetype von = 0, bis = 0;
        const qsizetype nachVon = Naechstes(pdf, p, ende, von);
        if (nachVon < 0) return;
        const qsizetype nachBis = Naechstes(pdf, nachVon, ende, bis);
        if (nachBis < 0) return;
        p = Naechstes(pdf, nachBis, ende, anfang);
        if (p < 0) return;
        if (pdf[anfang] == '[') {
            while ((p = Naechstes(pdf, p, ende, anfang)) >= 0 && pdf[anfang] != ']')
                if (IstTab(pdf, anfang, p)) Ersetzen(pdf, anfang, geaendert);
            if (p < 0) return;
        } else if (IstTab(pdf, anfang, p) && pdf.mid(von, nachVon - von) == pdf.mid(bis, nachBis - bis)) {
            Ersetzen(pdf, anfang, geaendert);
        }
    }
}

// Every section "begin<art>" ... "end<art>" of pdf between von and bis.
template <typename Berichtigen>
void Abschnitte(QByteArray& pdf, qsizetype von, qsizetype bis, const char* beginn, const char* schluss,
                Berichtigen berichtigen, int& geaendert) {
    const QByteArray b(beginn), s(schluss);
    for (qsizetype p = pdf.indexOf(b, von); p >= 0 && p < bis; p = pdf.indexOf(b, p)) {
        p += b.size();
        const qsizetype ende = pdf.indexOf(s, p);
        if (ende < 0 || ende > bis) return;
        berichtigen(pdf, p, ende, geaendert);
        p = ende + s.size();
    }
}

}  // namespace

int LeerzeichenBerichtigen(QByteArray& pdf) {
    int geaendert = 0;
    // Only inside the CMaps, never in a font program or a page.
    const QByteArray beginn("begincmap"), schluss("endcmap");
    for (qsizetype p = pdf.indexOf(beginn); p >= 0; p = pdf.indexOf(beginn, p)) {
        const qsizetype ende = pdf.indexOf(schluss, p);
        if (ende < 0) break;
        Abschnitte(pdf, p, ende, "beginbfchar", "endbfchar", ZeichenBerichtigen, geaendert);
        Abschnitte(pdf, p, ende, "beginbfrange", "endbfrange", BereicheBerichtigen, geaendert);
        p = ende + schluss.size();
    }
    return geaendert;
}

bool PdfDateiBerichtigen(const QString& datei) {
    QFile lesen(datei);
    if (!lesen.open(QIODevice::ReadOnly)) return false;
    QByteArray pdf = lesen.readAll();
    lesen.close();
    if (LeerzeichenBerichtigen(pdf) == 0) return true;
    QSaveFile schreiben(datei);
    return schreiben.open(QIODevice::WriteOnly) && schreiben.write(pdf) == pdf.size() && schreiben.commit();
}
