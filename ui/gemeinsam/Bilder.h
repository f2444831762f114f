// The program's pictures, icons and the help cursor, drawn for it as SVG and
// rendered by the build into its resources as plain pixels (with "@2x" for
// high-resolution screens).
#pragma once

#include <QCursor>
#include <QIcon>
#include <QSize>

// Makes the resources of the ui library known; once, before any of the below.
void RessourcenLaden();

QIcon Programmsymbol();
QIcon Startbild();  // also the about dialog's picture
inline constexpr QSize Startbildgroesse(450, 300);
QIcon Hauptbild();  // the main dialog's picture frame
QIcon Nursymbol();  // the small buttons that select one report alone
// The picture of that name (a file of ressourcen/bilder without ".svg").
QIcon Bild(const char* name);
// The desktop's icon of the theme name thema where its icon theme has one,
// else our picture name.
QIcon Themensymbol(const char* thema, const char* name);
QCursor Hilfecursor();
// The program icon as SVG text, for the desktop's menus.
QByteArray ProgrammsymbolSvg();
