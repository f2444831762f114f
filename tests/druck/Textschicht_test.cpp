// The text layer of the PDF files: a viewer copies and searches the reports'
// blanks as blanks (U+0020), never as tabs.
#include <gtest/gtest.h>

#include <QByteArray>

#include "druck/PdfBerichte.h"
#include "druck/PdfTextschicht.h"
#include "qt/Berechnetesspiel.h"
#include "support/Pdfwerkzeuge.h"

// A finance report written as PDF and read back by pdfminer, which takes
// each glyph's text from the ToUnicode map: the header's four blanks and the
// labels' blanks are there, and no tab is.
TEST(Textschicht, LeerzeichenSindLeerzeichen) {
    Berechnetesspiel spiel;
    auto bericht = spiel.Bericht("finanz", 1);
    TBericht* seiten[] = {bericht.get()};
    const auto datei = spiel.Ordner / "finanz.pdf";
    ASSERT_TRUE(PdfSchreiben(datei, "Finanzbericht", seiten, false).Erfolg);
    const std::string text = PdfTextschicht(datei);
    ASSERT_FALSE(text.empty()) << "pdf2txt read nothing";
    EXPECT_EQ(text.find('\t'), std::string::npos) << text;
    for (const char* stelle : {"Unternehmen: 2    Geschäftsjahr: 2001", "Einzahlungen aus Umsatz", "Dr. Muster"})
        EXPECT_NE(text.find(stelle), std::string::npos) << stelle;
    // The file stays whole: the mended map kept every offset and length.
    EXPECT_TRUE(PdfUnversehrt(datei));
    EXPECT_EQ(PdfSeitenzahl(datei), 1);
}

// Only the text side of a map changes, and only "<0009>": a glyph code 9 is
// a code, not a text; a range of several codes starting at U+0009 is no
// blank; every other entry stays; nothing outside a CMap is touched.
TEST(Textschicht, NurDerTextEinesGlyphsWirdBerichtigt) {
    QByteArray pdf(
        "stream (beginbfchar <0001> <0009> endbfchar)\n"
        "begincmap\n"
        "2 beginbfchar\n<0009> <0041>\n<0003> <0009>\nendbfchar\n"
        "3 beginbfrange\n<0000> <0000> <0000>\n<0004> <0004> <0009>\n<0005> <0006> <0009>\n"
        "<0007> <000A> [<0030> <0009> <002E> <0009>]\nendbfrange\n"
        "endcmap\n");
    const QByteArray erwartet(
        "stream (beginbfchar <0001> <0009> endbfchar)\n"
        "begincmap\n"
        "2 beginbfchar\n<0009> <0041>\n<0003> <0020>\nendbfchar\n"
        "3 beginbfrange\n<0000> <0000> <0000>\n<0004> <0004> <0020>\n<0005> <0006> <0009>\n"
        "<0007> <000A> [<0030> <0020> <002E> <0020>]\nendbfrange\n"
        "endcmap\n");
    EXPECT_EQ(LeerzeichenBerichtigen(pdf), 4);
    EXPECT_EQ(pdf.toStdString(), erwartet.toStdString());
}
