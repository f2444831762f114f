// Cutting one PDF document into several. A file of its own for each team,
// each with the reports' face embedded, would make Qt's PDF writer build the
// face's subset once per file, and that is most of what a file costs beyond
// its pages; so the handout is written as one document and cut into its
// files here, each keeping its pages and the one subset (of every glyph the
// handout uses).
//
// It reads the documents Qt's PDF writer makes: a cross-reference table at
// the end, a catalog, one tree of pages whose kids are the pages in order,
// and an information dictionary. Each part gets a catalog, a page tree and
// an information dictionary of its own (the original's with the part's
// title), and of the other objects those its pages reach, renumbered from 4,
// in their original order; streams are copied byte for byte.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct PdfTeil {
    int Seiten = 0;     // the part's pages, following the parts before it
    std::string Titel;  // the document title (UTF-8)
};

// The parts of pdf, in order; nothing when pdf is not a document of the
// shape above or its pages are not as many as the parts' together.
std::optional<std::vector<std::string>> PdfTeilen(std::string_view pdf, std::span<const PdfTeil> teile);

// A text as a PDF string: "(" U+FEFF and the text in UTF-16BE ")", with
// "(", ")" and "\" escaped, as Qt writes the title.
std::string PdfText(std::string_view utf8);
