// poppler-utils run through QProcess (no shell, so no file name is ever
// interpreted).
#include "qt/Pdfwerkzeuge.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

// Runs a command-line tool and hands its standard output to the parsers below. A program that does
// not start, takes longer than 60 seconds, crashes or exits with a nonzero code gives an empty
// string, so callers cannot tell a failure from a tool that printed nothing.
std::string Ausfuehren(const std::string& programm, const std::vector<std::string>& argumente) {
    QStringList liste;
    for (const std::string& a : argumente) liste << QString::fromStdString(a);
    QProcess prozess;
    prozess.start(QString::fromStdString(programm), liste);
    if (!prozess.waitForFinished(60000) || prozess.exitStatus() != QProcess::NormalExit || prozess.exitCode() != 0) {
        return {};
    }
    return prozess.readAllStandardOutput().toStdString();
}

// Searches the pdfinfo output for the line that starts with "Pages:"; an empty output from a
// failed run has no match and gives -1.
int PdfSeitenzahl(const std::filesystem::path& datei) {
    const QString info = QString::fromStdString(Ausfuehren("pdfinfo", {datei.string()}));
    const QRegularExpressionMatch treffer = QRegularExpression(QStringLiteral("(?m)^Pages:\\s+(\\d+)")).match(info);
    return treffer.hasMatch() ? treffer.captured(1).toInt() : -1;
}

std::string PdfSeitentext(const std::filesystem::path& datei, int seite) {
    const std::string s = std::to_string(seite);
    // First and last page are the same number, so one page is converted; the final "-" sends the
    // text to standard output, where Ausfuehren collects it.
    return Ausfuehren("pdftotext", {"-f", s, "-l", s, "-layout", datei.string(), "-"});
}

std::vector<PdfWort> PdfWoerter(const std::filesystem::path& datei, int seite) {
    const std::string s = std::to_string(seite);
    const QString html =
        QString::fromStdString(Ausfuehren("pdftotext", {"-f", s, "-l", s, "-bbox", datei.string(), "-"}));
    static const QRegularExpression wort(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    std::vector<PdfWort> woerter;
    for (auto it = wort.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // The ampersand is decoded last: "&amp;lt;" stands for the literal text "&lt;", and
        // decoding it first would turn that into "<".
        QString text = m.captured(5);
        text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        woerter.push_back({text.toStdString(), m.captured(1).toDouble(), m.captured(2).toDouble(),
                           m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return woerter;
}
