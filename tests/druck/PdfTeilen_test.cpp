// A document Qt's PDF writer made, cut into parts: each part a document of
// its own that poppler reads without a complaint, with its pages, its text
// and its title, and the face embedded in each; a document of another
// shape, or of other pages than the parts', is not cut.
#include <gtest/gtest.h>

#include <fstream>

#include "druck/PdfBerichte.h"
#include "druck/PdfTeilen.h"
#include "qt/Berechnetesspiel.h"
#include "support/Pdfwerkzeuge.h"

namespace {

void Ablegen(const std::filesystem::path& datei, const std::string& bytes) {
    std::ofstream(datei, std::ios::binary) << bytes;
}

}  // namespace

TEST(PdfTeilen, JederTeilEinDokumentMitSeinenSeitenUndSeinemTitel) {
    Berechnetesspiel spiel;
    const auto guv = spiel.Bericht("guv", 0), finanz = spiel.Bericht("finanz", 2), sl = spiel.Bericht("spielleitung");
    TBericht* seiten[] = {guv.get(), finanz.get(), sl.get()};
    const std::optional<std::string> ganz = PdfDokument("ganz", seiten);
    ASSERT_TRUE(ganz);
    Ablegen(spiel.Ordner / "ganz.pdf", *ganz);
    // Brackets, a backslash and letters beyond Latin-1 in a title.
    const std::vector<PdfTeil> teile{{2, "Kurs (A) \\ Köln – 1"}, {1, "Spielleitung"}};
    const std::optional<std::vector<std::string>> teilstuecke = PdfTeilen(*ganz, teile);
    ASSERT_TRUE(teilstuecke);
    ASSERT_EQ(teilstuecke->size(), 2u);
    int erste = 1;
    for (std::size_t t = 0; t < teile.size(); ++t) {
        SCOPED_TRACE(teile[t].Titel);
        const auto datei = spiel.Ordner / ("teil" + std::to_string(t) + ".pdf");
        Ablegen(datei, (*teilstuecke)[t]);
        // pdfinfo says nothing on standard error about a sound file.
        EXPECT_EQ(Ausfuehren("/bin/sh", {"-c", "pdfinfo '" + datei.string() + "' 2>&1 >/dev/null; echo ende"}),
                  "ende\n");
        EXPECT_EQ(PdfSeitenzahl(datei), teile[t].Seiten);
        EXPECT_EQ(PdfDokumenttitel(datei), teile[t].Titel);
        for (int k = 1; k <= teile[t].Seiten; ++k)
            EXPECT_EQ(PdfSeitentext(datei, k), PdfSeitentext(spiel.Ordner / "ganz.pdf", erste + k - 1));
        erste += teile[t].Seiten;
        EXPECT_NE(Ausfuehren("pdffonts", {datei.string()}).find("NimbusSans"), std::string::npos);
    }
    EXPECT_FALSE(PdfTeilen(*ganz, std::vector<PdfTeil>{{2, "a"}, {2, "b"}}));  // four pages asked of three
    EXPECT_FALSE(PdfTeilen("%PDF-1.4\nkein Dokument\n", teile));
    EXPECT_FALSE(PdfTeilen(ganz->substr(0, ganz->size() / 2), teile));
}
