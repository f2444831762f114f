// The ids of the cancel window of a print job.
#pragma once

namespace druckabbruch {
enum : int {
    Abbruch = 2,       // "&Abbruch": stops the job before its next page
    Titel = 101,       // "'%s' auf": the job's title
    Drucker = 102,     // "%s an %s": the printer and its port
    Seite = 104,       // "Drucke Seite %d": the page being printed
    Seitenzahl = 105,  // "von %d an": the job's number of pages
};
}  // namespace druckabbruch
