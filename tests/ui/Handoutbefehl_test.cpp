// "&Berichte als PDF...": the folder chosen, the files written and named in
// the message; files already there replaced only after a yes.
#include <gtest/gtest.h>

#include <fstream>

#include "qt/Berechnetesspiel.h"
#include "support/Pdfwerkzeuge.h"
#include "ui/drucken/Handoutbefehl.h"

namespace {

// Runs BerichteAlsPdf on a temporary folder, with a chooser that returns a preset folder and
// reports taken from a calculated game, and judges it by the recorded messages and the page counts
// of the files. The first test goes through one folder in a fixed order: cancelled, written,
// refused, replaced; each step relies on the files left by the one before. The second chooses a
// folder that does not exist. In the chooser an empty Ordner stands for cancelling.
struct FesteOrdnerwahl final : Ordnerwahl {
    std::optional<std::filesystem::path> Ordner;
    std::optional<std::filesystem::path> Waehlen(QWidget*, const std::filesystem::path&) override { return Ordner; }
};

struct Quelle final : Handoutquelle {
    // Held by reference, so the game has to be declared before the Quelle and outlive it.
    Berechnetesspiel& Spiel;
    explicit Quelle(Berechnetesspiel& spiel) : Spiel(spiel) {}
    std::unique_ptr<TBericht> BerichtBauen(Berichtsart art, int unternehmen) override {
        return Spiel.Bericht(art, unternehmen);
    }
    bool MarktforschungBestellt(int) override { return true; }
};

}  // namespace

TEST(Handoutbefehl, SchreibenFragenErsetzen) {
    Berechnetesspiel spiel;
    Quelle quelle(spiel);
    FesteOrdnerwahl wahl;
    // Year 2001 goes into each file name; the 2 gives files for Unternehmen1 and Unternehmen2, and
    // with the one for Spielleitung the message lists three.
    const Handoutangaben angaben{"kurs1", 2001, 2, std::nullopt};
    const std::string o = spiel.Ordner.Pfad().string();

    wahl.Ordner.reset();  // cancelled: nothing happens
    BerichteAlsPdf(spiel.Meldungen, wahl, nullptr, spiel.Ordner.Pfad(), angaben, quelle);
    EXPECT_TRUE(spiel.Meldungen.Liste.empty());

    wahl.Ordner = spiel.Ordner.Pfad();
    BerichteAlsPdf(spiel.Meldungen, wahl, nullptr, spiel.Ordner.Pfad(), angaben, quelle);
    ASSERT_EQ(spiel.Meldungen.Liste.size(), 1u);
    EXPECT_EQ(spiel.Meldungen.Liste[0].Text, "Die Berichte stehen jetzt im Ordner " + o +
                                                 ":\nkurs1_Unternehmen1_Geschaeftsjahr2001.pdf"
                                                 "\nkurs1_Unternehmen2_Geschaeftsjahr2001.pdf"
                                                 "\nkurs1_Spielleitung_Geschaeftsjahr2001.pdf");
    EXPECT_EQ(spiel.Meldungen.Liste[0].Titel, "Information");
    EXPECT_EQ(PdfSeitenzahl(spiel.Ordner / "kurs1_Spielleitung_Geschaeftsjahr2001.pdf"), 3);

    // Again: asked first; "Nein" leaves the files as they are.
    spiel.Ordner.Schreiben("kurs1_Unternehmen2_Geschaeftsjahr2001.pdf", "alt");
    // Emptied before each further call, so that the size and the indices below count that call's
    // messages alone.
    spiel.Meldungen.Liste.clear();
    spiel.Meldungen.Vorgabe = Antwort::Nein;
    BerichteAlsPdf(spiel.Meldungen, wahl, nullptr, spiel.Ordner.Pfad(), angaben, quelle);
    ASSERT_EQ(spiel.Meldungen.Liste.size(), 1u);
    EXPECT_EQ(spiel.Meldungen.Liste[0].Text, "Im Ordner " + o +
                                                 " gibt es schon:\nkurs1_Unternehmen1_Geschaeftsjahr2001.pdf"
                                                 "\nkurs1_Unternehmen2_Geschaeftsjahr2001.pdf"
                                                 "\nkurs1_Spielleitung_Geschaeftsjahr2001.pdf"
                                                 "\n\nSollen diese Dateien ersetzt werden?");
    EXPECT_EQ(spiel.Meldungen.Liste[0].Titel, "Frage");
    EXPECT_EQ(spiel.Meldungen.Liste[0].Buttons, Knoepfe::JaNein);
    // -1 means the file is still the text "alt" written above and not a PDF; had it been replaced,
    // it would have 7 pages, as after "Ja" below.
    EXPECT_EQ(PdfSeitenzahl(spiel.Ordner / "kurs1_Unternehmen2_Geschaeftsjahr2001.pdf"), -1);

    // "Ja" replaces them.
    spiel.Meldungen.Liste.clear();
    spiel.Meldungen.Vorgabe = Antwort::Ja;
    BerichteAlsPdf(spiel.Meldungen, wahl, nullptr, spiel.Ordner.Pfad(), angaben, quelle);
    // The question comes first, at index 0, and the report of success follows at index 1.
    ASSERT_EQ(spiel.Meldungen.Liste.size(), 2u);
    EXPECT_EQ(spiel.Meldungen.Liste[1].Titel, "Information");
    EXPECT_EQ(PdfSeitenzahl(spiel.Ordner / "kurs1_Unternehmen2_Geschaeftsjahr2001.pdf"), 7);
}

TEST(Handoutbefehl, OrdnerNichtBeschreibbarDateifehler) {
    Berechnetesspiel spiel;
    Quelle quelle(spiel);
    FesteOrdnerwahl wahl;
    // Nothing creates this subfolder, so writing the first file fails. No files are there to ask
    // about either, which leaves the error as the single message.
    wahl.Ordner = spiel.Ordner / "fehlt";
    BerichteAlsPdf(spiel.Meldungen, wahl, nullptr, spiel.Ordner.Pfad(), {"kurs1", 2001, 1, std::nullopt}, quelle);
    ASSERT_EQ(spiel.Meldungen.Liste.size(), 1u);
    EXPECT_EQ(spiel.Meldungen.Liste[0].Titel, "Dateifehler");
    EXPECT_EQ(spiel.Meldungen.Liste[0].Icon, Symbol::Fehler);
    EXPECT_NE(spiel.Meldungen.Liste[0].Text.find("kurs1_Unternehmen1_Geschaeftsjahr2001.pdf"), std::string::npos);
}
