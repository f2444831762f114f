// Writing and removing the desktop entry and its icon.
#include "Anmeldung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <filesystem>
#include <optional>
#include <string>

#include "model/Dateilesen.h"
#include "ui/gemeinsam/Bilder.h"

namespace {

// A desktop entry's string value: backslash, line breaks and tabs escaped.
QString Zeichenkette(const QString& text) {
    QString aus;
    for (QChar c : text) {
        switch (c.unicode()) {
            case '\\': aus += QLatin1String("\\\\"); break;
            case '\n': aus += QLatin1String("\\n"); break;
            case '\t': aus += QLatin1String("\\t"); break;
            case '\r': aus += QLatin1String("\\r"); break;
            default: aus += c;
        }
    }
    return aus;
}

// One argument of the Exec key: in double quotes, with the characters that
// are special inside them escaped, and "%" doubled so that it is no field
// code.
QString Argument(const QString& text) {
    QString aus = QStringLiteral("\"");
    for (QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            aus += QLatin1Char('\\');
        if (c == QLatin1Char('%')) aus += QLatin1Char('%');
        aus += c;
    }
    return aus + QLatin1Char('"');
}

// The bytes of the regular file at pfad, read by the program's one reader:
// a pipe at the name is never opened (a plain open would wait for a writer
// for ever), and nothing is read beyond its bound.
std::optional<std::string> Lesen(const QString& pfad) {
    return DateiLesen(std::filesystem::path(QFile::encodeName(pfad).toStdString()));
}

bool Schreiben(const QString& pfad, const QByteArray& inhalt, QString& fehler) {
    // At every start: a file that already says the same is left as it is.
    if (const auto alt = Lesen(pfad); alt && *alt == inhalt.toStdString()) return true;
    if (!QDir().mkpath(QFileInfo(pfad).absolutePath())) {
        fehler = QStringLiteral("Der Ordner von %1 kann nicht angelegt werden.").arg(pfad);
        return false;
    }
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(inhalt) != inhalt.size() || !datei.commit()) {
        fehler = QStringLiteral("%1 kann nicht geschrieben werden: %2").arg(pfad, datei.errorString());
        return false;
    }
    return true;
}

bool Entfernen(const QString& pfad, QString& fehler) {
    if (!QFileInfo::exists(pfad) && !QFileInfo(pfad).isSymLink()) return true;
    if (QFile::remove(pfad)) return true;
    fehler = QStringLiteral("%1 kann nicht entfernt werden.").arg(pfad);
    return false;
}

// The lines of a desktop entry but the two that name its program.
QList<QByteArray> OhneProgramm(const QByteArray& eintrag) {
    QList<QByteArray> zeilen;
    for (const QByteArray& z : eintrag.split('\n'))
        if (!z.startsWith("Exec=") && !z.startsWith("TryExec=")) zeilen.push_back(z);
    return zeilen;
}

}  // namespace

Anmeldeorte AnmeldeorteIn(const QString& datenordner) {
    const QDir ordner(datenordner);
    return {ordner.filePath(QStringLiteral("applications/spindora.desktop")),
            ordner.filePath(QStringLiteral("icons/hicolor/scalable/apps/spindora.svg"))};
}

QByteArray Desktopeintrag(const QString& programm) {
    // The same template as the system-wide installation's entry.
    QFile vorlage(QStringLiteral(":/spindora.desktop.in"));
    if (!vorlage.open(QIODevice::ReadOnly)) return {};
    QString text = QString::fromUtf8(vorlage.readAll());
    text.replace(QLatin1String("@SPINDORA_EXEC@"), Zeichenkette(Argument(programm)));
    text.replace(QLatin1String("@SPINDORA_TRYEXEC@"), Zeichenkette(programm));
    return text.toUtf8();
}

bool Anmelden(const QString& datenordner, const QString& programm, QString& fehler) {
    const Anmeldeorte orte = AnmeldeorteIn(datenordner);
    return Schreiben(orte.Symbol, ProgrammsymbolSvg(), fehler) &&
           Schreiben(orte.Eintrag, Desktopeintrag(programm), fehler);
}

bool Abmelden(const QString& datenordner, QString& fehler) {
    const Anmeldeorte orte = AnmeldeorteIn(datenordner);
    bool gut = Entfernen(orte.Eintrag, fehler);
    QString fehler2;
    if (!Entfernen(orte.Symbol, fehler2)) {
        if (gut) fehler = fehler2;
        gut = false;
    }
    return gut;
}

bool SystemweitAngemeldet(const QStringList& systemordner, const QString& programm) {
    // The entry names its program in TryExec, escaped as it writes it.
    const QByteArray zeile = "TryExec=" + Zeichenkette(programm).toUtf8();
    for (const QString& ordner : systemordner) {
        const auto inhalt = Lesen(AnmeldeorteIn(ordner).Eintrag);
        if (!inhalt) continue;
        for (const QByteArray& z : QByteArray::fromStdString(*inhalt).split('\n'))
            if (z.trimmed() == zeile) return true;
    }
    return false;
}

bool VonEinemBauAngemeldet(const QString& datenordner) {
    const auto inhalt = Lesen(AnmeldeorteIn(datenordner).Eintrag);
    return inhalt && OhneProgramm(QByteArray::fromStdString(*inhalt)) == OhneProgramm(Desktopeintrag(QString()));
}
