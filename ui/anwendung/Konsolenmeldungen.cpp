// Messages on standard output, answers from standard input.
#include "Konsolenmeldungen.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "model/Zeichensatz.h"

namespace {

// Turns a message into console text and a line of input back into an answer. One ordered list of
// label and answer serves both the prompt and the matching, so the two stay in step. The order
// matters: the last entry is what a question falls back to when the input ends.
std::vector<std::pair<QString, Antwort>> KnoepfeVon(Knoepfe knoepfe) {
    const std::pair<QString, Antwort> ja{QStringLiteral("Ja"), Antwort::Ja};
    const std::pair<QString, Antwort> nein{QStringLiteral("Nein"), Antwort::Nein};
    const std::pair<QString, Antwort> ok{QStringLiteral("OK"), Antwort::Ok};
    const std::pair<QString, Antwort> abbrechen{QStringLiteral("Abbrechen"), Antwort::Abbrechen};
    switch (knoepfe) {
        case Knoepfe::Ok: return {ok};
        case Knoepfe::OkAbbrechen: return {ok, abbrechen};
        case Knoepfe::JaNein: return {ja, nein};
        case Knoepfe::JaNeinAbbrechen: return {ja, nein, abbrechen};
    }
    return {ok};
}

}  // namespace

Antwort Konsolenmeldungen::Zeigen(const std::string& text, const std::string& titel, Symbol, Knoepfe knoepfe) {
    // A message may quote text from outside (a cell, a file name): its
    // control characters are written escaped, its lines kept.
    std::fprintf(aus_, "%s: %s\n", Steuerzeichenfrei(titel).c_str(), Steuerzeichenfrei(text, true).c_str());
    const auto knoepfeListe = KnoepfeVon(knoepfe);
    if (knoepfeListe.size() == 1) {
        std::fflush(aus_);
        return knoepfeListe.front().second;
    }
    QStringList namen;
    for (const auto& k : knoepfeListe) namen << k.first;
    std::fprintf(aus_, "Antwort (%s):\n", namen.join(QLatin1Char('/')).toUtf8().constData());
    // A script reading through a pipe must see the question before this process waits for its
    // answer.
    std::fflush(aus_);
    // Lines that name no button are skipped without a new prompt: for JaNein, " nein " is trimmed
    // and matches, "n" does not.
    while (const auto zeile = zeile_()) {
        const QString antwort = QString::fromStdString(*zeile).trimmed();
        for (const auto& k : knoepfeListe)
            if (antwort.compare(k.first, Qt::CaseInsensitive) == 0) return k.second;
    }
    // The input has ended: JaNein gives Nein, the two sets with a cancel button give Abbrechen.
    return knoepfeListe.back().second;
}
