// Usage texts.
#include "Hilfe.h"

#include <algorithm>
#include <vector>

#include "Spaltentext.h"
#include "spiel/Berichtsarten.h"
#include "spiel/Eingabefelder.h"
#include "spiel/Rangfolgegewichte.h"

namespace {

// One row of the command table. The texts are views of string literals, so a row owns nothing, can
// be constexpr and stays valid for the whole run. They are joined to strings and not passed
// through a formatting function; a percent sign in them stands for itself.
struct Befehlstext {
    // The key of the row. Suche compares it exactly, and Befehlshilfe compares the same word again
    // to decide which lists to append. A row renamed here without those comparisons still shows
    // its help, but silently loses its field, column, report or measure list.
    std::string_view Befehl;
    // Printed right after the program name and [-C ORDNER], so it starts with the command itself
    // and carries no line end; Befehlshilfe adds that.
    std::string_view Aufruf;
    // One line without a line end, since the overview sets it beside the name and adds the break.
    // It also serves as the whole help of a command whose Lang is empty.
    std::string_view Kurz;
    // Ends with its own line end, because Befehlshilfe appends the lists directly behind it and
    // adds no break. Empty is allowed, as for help.
    std::string_view Lang;
};

// The order of the rows is the order in which Uebersicht and Befehlsliste give the commands. The
// lines are broken by hand, since nothing here wraps them. Limits and defaults are written out as
// text: the 1 to 6 companies of new, for instance, do not follow HoechstzahlUnternehmen by
// themselves, so a changed limit or option has to be changed here too. A command without a row is
// missing from the overview, and its help comes out empty.
constexpr Befehlstext befehle[] = {
    {"new", "new [--companies N] [--modify] [--dozent TEXT] [--ort TEXT] [--force]", "beginnt eine neue Simulation",
     "Beginnt im Simulationsordner eine neue Simulation und speichert sie. Liegt dort schon ein\n"
     "Spiel, lehnt new ab und nennt es; mit --force werden seine Dateien erst in die Sicherungen\n"
     "gelegt (Sicherungen/vor-Neubeginn) und dann ersetzt.\n"
     "  --companies N   Zahl der Unternehmen, 1 bis 6 (Vorgabe 6)\n"
     "  --modify        die Ausgangslösung modifizieren: Periode 0 bleibt offen; ohne diese\n"
     "                  Option wird die vordefinierte Ausgangslösung berechnet und\n"
     "                  abgeschlossen, das Spiel beginnt mit Periode 1\n"
     "  --dozent TEXT   Name(n) des/der Dozenten (höchstens 49 Zeichen)\n"
     "  --ort TEXT      Veranstaltungsort (höchstens 49 Zeichen)\n"
     "  --force         ein Spiel im Ordner ersetzen (es bleibt in den Sicherungen)\n"},
    {"status", "status", "zeigt Periode, Zustand, Unternehmen, Dozent und Ort",
     "Zeigt die aktuelle Periode, ob sie offen, berechnet oder das Spiel beendet ist (und ob\n"
     "Eingaben seit der Berechnung geändert wurden), die Zahl der Unternehmen, Dozent und\n"
     "Veranstaltungsort. Ändert nichts.\n"},
    {"sheet", "sheet [--leader | --company N | --split] [--format FORM] [-o DATEI] [--force]",
     "schreibt den Entscheidungsbogen der Periode",
     "Schreibt den Entscheidungsbogen der aktuellen Periode für eine Tabellenkalkulation: eine\n"
     "Titelzeile mit Kurs (dem Namen des Simulationsordners) und Periode, darunter die Kopfzeile,\n"
     "je Unternehmen eine Zeile, je Entscheidung eine Spalte mit der Beschriftung des Dialogs,\n"
     "vorausgefüllt mit den aktuellen Werten, und die Spalte Team mit dem Namen des Teams, soweit\n"
     "er bekannt ist. import liest ihn zurück, unverändert ändert er nichts.\n"
     "  --leader       den Bogen der Spielleitungsdaten: je Wert eine Zeile mit Bezeichnung, Wert,\n"
     "                 Einheit und Feld\n"
     "  --company N    nur die Zeile des Unternehmens N: der Bogen eines Teams\n"
     "  --split        je Team ein Bogen in den Ordner von -o (wird angelegt), benannt nach Kurs,\n"
     "                 Unternehmen und Periode, etwa kurs1_Unternehmen2_Periode3.xlsx\n"
     "  --format FORM  csv, xlsx oder ods (Vorgabe: nach der Endung von -o, sonst csv). csv:\n"
     "                 UTF-8 mit Byte-Order-Mark, Semikolon als Trenner, Dezimalkomma; xlsx und\n"
     "                 ods: Zahlen als Zahlen, Texte als Texte\n"
     "  -o DATEI       in die Datei statt auf die Standardausgabe\n"
     "  --force        eine vorhandene Datei ersetzen\n"},
    {"import", "import [--period K [--dry-run]] DATEI ... [--force]", "übernimmt ausgefüllte Bögen",
     "Liest Entscheidungsbögen (je Unternehmen höchstens eine Zeile: der Bogen aller Teams, einiger\n"
     "oder eines einzelnen) oder den Bogen der Spielleitung (sheet --leader) und übernimmt ihre\n"
     "Werte für die aktuelle Periode, alle Dateien zusammen oder keine; mit --period K korrigiert\n"
     "ein Bogen die abgeschlossene Periode K wie revise (siehe dort), mit --dry-run zeigt er nur,\n"
     "was sich ändern würde. Danach nennt import die\n"
     "Unternehmen, deren Bogen für die Periode noch fehlt. Ein Unternehmen in zwei Dateien wird\n"
     "abgelehnt; ein Name in der Spalte Team wird der Name des Teams.\n"
     "Die Dateien dürfen xlsx- oder ods-Tabellen sein (das erste Tabellenblatt; Zahlen gelten, wie\n"
     "die Tabelle sie gespeichert hat) oder Text: UTF-8, Windows-1252 oder UTF-16 mit\n"
     "Byte-Order-Mark (\"Unicode-Text\"), die Zellen durch Tabulator, Semikolon oder Komma\n"
     "getrennt. Ein Dezimalkomma oder -punkt ist erlaubt, \"%\" nach einem Prozentwert, \"€\" oder\n"
     "\"DM\" nach einem Preis; schreibt eine Datei sonst Dezimalkommas, trennt ein Punkt vor drei\n"
     "Ziffern Tausender (1.250 ist 1250), ließe sich eine Zelle zweifach lesen, wird sie mit\n"
     "beiden Lesarten abgelehnt. Prüft alles, bevor etwas geändert wird; ein falscher Wert wird\n"
     "mit Datei, Zeile, Spalte und der Zelle genannt, wie sie in der Datei steht. Ein Wert\n"
     "außerhalb des Üblichen wird übernommen und als Warnung genannt.\n"
     "  --force   einen Bogen einer anderen Periode (mit --period K: einer anderen als K) oder\n"
     "            eines anderen Kurses (seine Titelzeile nennt sie) trotzdem übernehmen\n"},
    {"set", "set (--company N | --leader) FELD=WERT ...", "setzt Entscheidungen oder Spielleitungsdaten",
     "Setzt Eingaben der aktuellen Periode und speichert.\n"
     "  --company N   Entscheidungen des Unternehmens N (1 bis Zahl der Unternehmen)\n"
     "  --leader      Spielleitungsdaten; aoErtraege[i] und aoAufwendungen[i] für Unternehmen i\n"
     "Werte wie im Dialog: Ziffern mit Dezimalkomma oder -punkt, bei Anzahlen nur Ziffern,\n"
     "höchstens 9 Zeichen, kein Vorzeichen; Marktforschung 0 oder 1; Elastizitaet 0,1, 0,01,\n"
     "0,001, 0,0001 oder 0,00001. Ein Punkt vor genau drei Ziffern (1.200) ließe sich als\n"
     "Tausendertrennzeichen lesen und wird mit beiden Lesarten abgelehnt. Ein Wert außerhalb des\n"
     "üblichen Bereichs wird gesetzt und als Warnung genannt.\n"},
    {"show", "show [--leader]", "zeigt die Eingaben der Periode",
     "Zeigt die Entscheidungen aller Unternehmen der aktuellen Periode nebeneinander, mit\n"
     "Beschriftung und Einheit (mit --leader die Spielleitungsdaten), so wie sie gespeichert\n"
     "sind, darunter die Namen der Teams. Ein Wert außerhalb des üblichen Bereichs ist mit \"!\"\n"
     "markiert und unter der Tabelle genannt. Ändert nichts.\n"},
    {"teams", "teams [N=NAME ...]", "zeigt oder setzt die Namen der Teams",
     "Ohne Argumente: je Unternehmen eine Zeile mit Nummer und Namen des Teams. Mit N=NAME\n"
     "bekommt das Team des Unternehmens N den Namen (höchstens 49 Zeichen, Windows-1252);\n"
     "N= ohne Namen löscht ihn. Die Namen gehören zum Spiel und liegen neben seinen Dateien\n"
     "(teams.txt); die Berichte bleiben, wie sie sind.\n"},
    {"compute", "compute", "berechnet die aktuelle Periode (\"Periode berechnen\")",
     "Berechnet die aktuelle Periode und speichert. Jede weitere Berechnung beginnt wieder mit dem\n"
     "Stand vor der ersten, mit den inzwischen gesetzten Eingaben. Fehlt dieser Stand (temp.dat),\n"
     "wird die Periode nicht noch einmal berechnet und nimmt keine Eingaben mehr an; abschließen\n"
     "lässt sie sich weiter.\n"},
    {"close", "close", "schließt die berechnete Periode ab (\"Periode abschließen\")",
     "Schließt die berechnete aktuelle Periode ab, übernimmt die Ergebnisse in die nächste\n"
     "Periode und speichert. Wurde nach der Berechnung eine Eingabe geändert, muss die Periode\n"
     "erst wieder berechnet werden. Vorher wird der Stand gesichert\n"
     "(Sicherungen/vor-Abschluss-Periode-K); restore holt ihn zurück.\n"},
    {"revise", "revise --period K (--company N | --leader) FELD=WERT ... [--dry-run]",
     "korrigiert Eingaben einer abgeschlossenen Periode",
     "Korrigiert Eingaben der abgeschlossenen Periode K (die Periode an der Reihe nimmt set): die\n"
     "Werte werden wie bei set geprüft, die Periode K wird aus ihrem Anfangsstand mit den\n"
     "korrigierten Eingaben neu berechnet und abgeschlossen, ebenso jede spätere abgeschlossene\n"
     "Periode mit ihren Eingaben, wie sie gespeichert sind; die Periode an der Reihe behält ihre\n"
     "Eingaben und wird neu berechnet, wenn sie berechnet war. Vorher wird der Stand gesichert\n"
     "(Sicherungen/vor-Korrektur-Periode-K); alles landet in einem Schritt. Ausgegeben wird je\n"
     "Periode und Unternehmen, was sich ändert (Absatz, Marktanteile, Umsatz, Jahresüberschuss\n"
     "nach Steuern, Kasse, Eigenkapital, die Noten der Bilanzanalyse), vorher -> nachher, die\n"
     "Zahl der geänderten gespeicherten Werte, und als Warnung eine spätere Entscheidung, die nach\n"
     "der Korrektur nicht mehr passt (mehr Maschinen verkauft, als vorhanden sind; mehr\n"
     "Mitarbeiter entlassen, als beschäftigt sind): sie wird genommen, wie die Berechnung jede\n"
     "Eingabe nimmt. Ein abgelehnter Aufruf endet mit Status 2 und ändert nichts; benutzt ein\n"
     "anderes Programm den Ordner, endet er wie jeder Befehl mit Status 1.\n"
     "  --period K      die abgeschlossene Periode (0 bis 6)\n"
     "  --company N     Entscheidungen des Unternehmens N\n"
     "  --leader        Spielleitungsdaten\n"
     "  --dry-run       nur zeigen, was sich ändern würde; keine Datei wird geändert\n"},
    {"whatif", "whatif --period K (--company N | --leader) FELD=WERT ... -o ORDNER [--force]",
     "rechnet eine Korrektur in einer Kopie des Spiels durch",
     "Wie revise, aber in einer Kopie des Spiels im ORDNER (\"Was wäre wenn\"): die Kopie ist ein\n"
     "Spiel für sich, mit dem jeder Befehl arbeitet wie mit jedem Spiel; das Spiel hier und seine\n"
     "Sicherungen bleiben unberührt. Ausgegeben wird, was sich gegenüber dem Spiel hier ändert.\n"
     "  -o ORDNER   der Ordner der Kopie (wird angelegt, wenn es ihn nicht gibt), außerhalb des\n"
     "              Ordners dieses Spiels\n"
     "  --force     ein Spiel im ORDNER ersetzen (es bleibt dort unter Sicherungen/vor-Neubeginn)\n"},
    {"backups", "backups", "listet die Sicherungen",
     "Listet die Sicherungen des Spiels, die älteste zuerst, mit Zeitpunkt und Stand. Ändert\n"
     "nichts.\n"},
    {"restore", "restore NAME", "holt eine Sicherung zurück",
     "Setzt das Spiel auf den Stand der Sicherung NAME (siehe backups). Der Stand davor wird\n"
     "selbst gesichert (Sicherungen/vor-Wiederherstellung), so dass auch ein restore\n"
     "zurückgenommen werden kann. Die Codes der Teams (codes) bleiben, wie sie sind.\n"},
    {"repair", "repair", "legt einen beschädigten Änderungssatz beiseite",
     "Ein Änderungssatz (aenderungssatz.txt), den das Programm nicht lesen kann oder der Dateien\n"
     "nennt, die nicht zum Spiel gehören, wird nie ausgeführt; solange er im Ordner liegt, lehnt\n"
     "jeder Aufruf ab. repair legt ihn unverändert unter aenderungssatz-beschaedigt.txt beiseite\n"
     "(weitere als -2, -3, ...); danach öffnet sich das Spiel so, wie seine Dateien es\n"
     "beschreiben, und repair nennt den Stand. Einen lesbaren Änderungssatz schließt jeder Aufruf\n"
     "selbst ab oder verwirft ihn; dann, und ohne Änderungssatz, ändert repair nichts.\n"},
    {"report", "report ART [--company N] [--period K] [--raw | --pdf] [-o DATEI] [--force]",
     "gibt den Text eines Berichts aus",
     "Gibt einen Bericht der Periode K aus (Vorgabe: die letzte berechnete), so wie er nach ihrer\n"
     "Berechnung lautete; Unternehmensberichte für das Unternehmen N (Vorgabe 1). Ohne --raw\n"
     "für ein Terminal gesetzt: Spalten an den Tabstopps des Berichtsfensters, Zahlen rechtsbündig.\n"
     "  --raw       genau der Fenstertext (Windows-1252, CRLF)\n"
     "  --pdf       die gedruckte Seite des Berichts als PDF (A4) in die Datei von -o\n"
     "  -o DATEI    in die Datei statt auf die Standardausgabe\n"
     "  --force     eine vorhandene Datei ersetzen\n"},
    {"export", "export [--exact] [--format FORM] [-o DATEI] [--force]", "schreibt den Verlauf des Spiels als Tabelle",
     "Schreibt den Verlauf aller berechneten Perioden für eine Tabellenkalkulation: je Periode und\n"
     "Unternehmen eine Zeile mit dem Team und den Messgrößen der Nachbesprechung (Liste unten); die\n"
     "des Marktes stehen in jeder Zeile ihrer Periode. Die Zahlen mit den Nachkommastellen der\n"
     "Berichte, die Noten als Text (im CSV als Formel =\"2-\", die eine Tabellenkalkulation als\n"
     "Text übernimmt). Ändert nichts.\n"
     "  --exact        die Zahlen genau, wie die Datensätze sie halten\n"
     "  --format FORM  csv, xlsx oder ods (Vorgabe: nach der Endung von -o, sonst csv)\n"
     "  -o DATEI       in die Datei statt auf die Standardausgabe\n"
     "  --force        eine vorhandene Datei ersetzen\n"},
    {"dump", "dump [--slot K]", "gibt die Daten einer Periode als JSON aus",
     "Schreibt alle Werte der Datensätze des Berichtsslots (oder des Slots K, 0 bis 7) als JSON\n"
     "(spindora-dump/1) auf die Standardausgabe. Ändert nichts.\n"},
    {"handout", "handout [--company N] [--period K] -o ORDNER [--force]", "schreibt die Berichte als PDF für die Teams",
     "Schreibt in ORDNER je Unternehmen (oder nur für Unternehmen N) ein PDF mit seinen Berichten\n"
     "der Periode K (Vorgabe: die letzte berechnete), so wie sie nach ihrer Berechnung lauteten,\n"
     "ein Bericht je Seite in der Reihenfolge des Drucks (den Marktforschungsbericht nur, wenn das\n"
     "Unternehmen ihn für diese Periode bestellt hat), und ein PDF mit den drei Berichten der\n"
     "Spielleitung. Die Namen nennen Kurs (den Namen des Simulationsordners), Unternehmen und\n"
     "das Geschäftsjahr der Berichte (2000 + K), etwa kurs1_Unternehmen2_Geschaeftsjahr2001.pdf\n"
     "und kurs1_Spielleitung_Geschaeftsjahr2001.pdf. Gibt die geschriebenen Dateien aus. Ändert\n"
     "die Simulation nicht.\n"
     "  --company N   nur Unternehmen N (und die Spielleitung)\n"
     "  --period K    die Berichte der Periode K (0 bis 6)\n"
     "  -o ORDNER     der Ordner für die Dateien (wird angelegt, wenn es ihn nicht gibt)\n"
     "  --force       Dateien dieses Namens ersetzen; ohne die Option bricht der Befehl ab, wenn\n"
     "                es eine schon gibt, und schreibt nichts\n"},
    {"serve", "serve [--port N] [--address A]", "nimmt die Entscheidungen der Teams im Kursraum an",
     "Startet den Webserver der Abgabe im Kursraum für die Periode, die an der Reihe ist, und\n"
     "zeigt die Adresse, die die Teams öffnen, als Text und als QR-Code; jede Abgabe meldet eine\n"
     "Zeile. Die Teams geben ihren Code ein (codes), sehen die Zahlen ihres Unternehmens und\n"
     "ihre Berichte der Vorperiode und geben ihre Entscheidungen ab; geprüft wird wie im Dialog\n"
     "und beim Import. Eine Abgabe ändert das Spiel nicht: sie wartet als Abgabebogen, bis accept\n"
     "sie übernimmt. Hält den Simulationsordner, bis Strg+C den Server beendet. Nur einfaches\n"
     "HTTP: nur in einem geschlossenen Netz des Kursraums benutzen.\n"
     "  --port N      der Port (Vorgabe 8080; 0 wählt einen freien)\n"
     "  --address A   die Adresse, auf der der Server hört (Vorgabe: die Adresse dieses\n"
     "                Rechners im Netz)\n"},
    {"codes", "codes [--renew] [-o DATEI] [--force] [--port N] [--address A]", "zeigt die Codes der Teams",
     "Gibt je Unternehmen eine Zeile mit Nummer und Code aus; beim ersten Mal werden die Codes\n"
     "gezogen und mit dem Spiel gespeichert.\n"
     "  --renew       neue Codes für alle Teams; die alten gelten sofort nicht mehr\n"
     "  -o DATEI      statt der Liste die Zettel der Teams als PDF: Unternehmen, Adresse, Code\n"
     "                und QR-Code der Adresse mit dem Code (sechs Zettel je Seite)\n"
     "  --force       eine vorhandene Datei ersetzen\n"
     "  --port N, --address A   die Adresse auf den Zetteln, wie bei serve\n"},
    {"submissions", "submissions [--log]", "zeigt die Abgaben der Teams",
     "Zeigt je Unternehmen, ob und wann es für die Periode, die an der Reihe ist, abgegeben hat\n"
     "und welche Werte seiner Abgabe von den gespeicherten Eingaben abweichen. Ändert nichts.\n"
     "  --log   das Protokoll der Abgaben: je Abgabe Zeit, Adresse und die Werte, wie sie\n"
     "          eingetippt wurden, und jede Übernahme\n"},
    {"accept", "accept [--company N]", "übernimmt die Abgaben in die Eingaben",
     "Übernimmt die Abgaben (oder nur die des Unternehmens N) in die Eingaben der Periode, die an\n"
     "der Reihe ist, und speichert, in einem Schritt; die Abgaben sind dann erledigt. Eine schon\n"
     "berechnete Periode gilt danach als seit der Berechnung geändert.\n"
     "  --company N   nur die Abgabe des Unternehmens N\n"},
    {"ranking", "ranking [--weights NAME=W,...] [--negative-equity WAHL] [--period K]",
     "zeigt die Rangfolge der Unternehmen, setzt ihre Gewichte",
     "Zeigt die Rangfolge nach der Periode K (Vorgabe: die letzte berechnete): je Unternehmen\n"
     "Platz und Punktzahl, dazu die Aufschlüsselung mit Wert, Punkten und Gewicht jeder\n"
     "gewichteten Messgröße. Die Gewichte gehören zum Spiel (rangfolge.txt im\n"
     "Simulationsordner, mit den Spieldateien gesichert); ohne sie gelten die Vorgaben:\n"
     "GewinnKumuliert, Eigenkapital, MarktanteilWert und Durchschnittsnote je 1.\n"
     "  --weights NAME=W,...   die Gewichte setzen und speichern: jede genannte Messgröße mit\n"
     "                         ihrem Gewicht (0 bis 1000, Dezimalpunkt, höchstens drei\n"
     "                         Nachkommastellen), alle anderen 0; default: die Vorgaben\n"
     "  --negative-equity WAHL  include: Unternehmen mit negativem Eigenkapital einreihen\n"
     "                         (Vorgabe), exclude: ohne Platz ans Ende stellen; markiert\n"
     "                         werden sie immer\n"
     "  --period K             die Rangfolge nach der Periode K (0 bis 6)\n"},
    {"debrief", "debrief [--period K] [--beside ORDNER] -o DATEI [--force]", "schreibt die Nachbesprechung als PDF",
     "Schreibt die Nachbesprechung des Kurses als ein PDF (A4): ein Deckblatt (Kurs, Dozent,\n"
     "Veranstaltungsort, gespielte Perioden, Datum, Inhalt), die Rangfolge mit ihrer\n"
     "Aufschlüsselung (wie ranking) und je Messgröße eine Seite mit ihrem Diagramm über die\n"
     "Perioden (eine Linie je Unternehmen) und der Tabelle ihrer Werte. Ändert die Simulation\n"
     "nicht.\n"
     "  --period K    die Diagramme enden mit der Periode K (0 bis 6), die Rangfolge ist die\n"
     "                nach K (Vorgabe: die letzte berechnete Periode)\n"
     "  --beside ORDNER  daneben ein Zweig \"Was wäre wenn\" (whatif): seine Linien gestrichelt\n"
     "                in jedem Diagramm, seine Werte in jeder Tabelle; die Rangfolge bleibt die des\n"
     "                Spiels. Nur eine Kopie dieses Spiels: ein Spiel eines anderen Kurses (Dozent,\n"
     "                Veranstaltungsort) oder mit anderen Unternehmen wird abgelehnt\n"
     "  -o DATEI      die PDF-Datei\n"
     "  --force       eine vorhandene Datei ersetzen; ohne die Option bleibt sie, wie sie ist\n"},
    {"help", "help [BEFEHL]", "zeigt diese Übersicht oder die Hilfe eines Befehls", ""},
};

// The form of a value as the column lists show it. Both lists in Spaltenliste use it, so company
// fields and leader fields are described in the same words.
std::string Form(const Eingabefeld& feld) {
    // No default branch: a compiler that checks switches over enumerations can then point out a
    // kind of input added later and not worded here.
    switch (feld.Art) {
        case Eingabeart::Dezimal: return "Dezimalzahl";
        case Eingabeart::Anzahl: return "ganze Zahl";
        case Eingabeart::Schalter: return "1 (bestellt) oder 0";
        // "unten" points to the closing paragraph of Spaltenliste, which spells out the five
        // values, so the phrase needs that paragraph after it.
        case Eingabeart::Elastizitaet: return "5 Werte (unten)";
    }
    return {};
}

// The usual range of a field, for the listing: "üblich 0 bis 10".
std::string Ueblich(const Eingabefeld& f) {
    // A field without a usual range yields an empty cell instead of none, so its row keeps the
    // same number of cells as the others.
    if (!f.Ueblich.Vorhanden()) return "";
    // Writes a bound the German way and as short as it goes: 0.5 becomes 0,5 and 10.0 becomes 10.
    const auto zahl = [](double x) {
        // std::to_string gives six decimals, such as 0.500000 or 10.000000. A bound finer than
        // that would be rounded here, but 0.00001 still comes out as 0,00001.
        std::string t = std::to_string(x);
        // Cuts the zeros at the end: 0.500000 becomes 0.5. The decimal point stops the search, so
        // 10.000000 shrinks to "10." and the zero of the ten survives. As the text holds a point,
        // the search finds a character, and the position plus one is a valid start for erase.
        t.erase(t.find_last_not_of('0') + 1);
        // Has to follow the cut, since the point is last only after the zeros are gone: "10."
        // becomes "10", while 0.5 ends in a digit and stays.
        if (t.back() == '.') t.pop_back();
        // Comes last, because the step before looks for a point and not for a comma.
        std::replace(t.begin(), t.end(), '.', ',');
        return t;
    };
    return "üblich " + zahl(f.Ueblich.Von) + " bis " + zahl(f.Ueblich.Bis);
}

// Every column a team sheet may have and every value of the game leader's
// sheet, with unit, form and usual range, from the input table itself.
std::string Spaltenliste() {
    // Each row holds name, unit, form and usual range. The two rows written by hand name the
    // company and its team; the rows from UNEingaben follow them. Their last cell is empty, so
    // they have four cells like the rest.
    std::vector<std::vector<std::string>> un = {{"Unternehmen", "", "Pflicht: Nummer 1 bis n", ""},
                                                {"Team, Teamname, Name", "", "der Name des Teams", ""}};
    // Label and field name are both shown, joined by a slash, because a sheet may use either as
    // its column heading. Where the two are the same word it stands once.
    for (const Eingabefeld& f : UNEingaben())
        un.push_back(
            {f.Beschriftung == f.Name ? f.Name : f.Beschriftung + " / " + f.Name, f.Einheit, Form(f), Ueblich(f)});
    // A table of its own with five cells per row instead of four: the leader's fields show the
    // field name and the description in separate cells. Spaltentext therefore gets the two tables
    // in separate calls.
    std::vector<std::vector<std::string>> sl;
    // The order of the cells is field name, unit, description, form, usual range. The range has to
    // stay last, as the closing paragraph speaks of the last column for both tables.
    for (const Eingabefeld& f : SLEingaben()) sl.push_back({f.Name, f.Einheit, f.Bezeichnung, Form(f), Ueblich(f)});
    // Begins with a blank line, as it is appended to the help of import. The rules at the end are
    // fixed text, not taken from the input table: the limit of 9 characters and the five values of
    // the Elastizitaet have to be kept in step with the checks by hand.
    return "\nSpalten eines Entscheidungsbogens (Beschriftung im Dialog oder Name des Feldes; Groß- und\n"
           "Kleinschreibung, Leerzeichen und ein Doppelpunkt am Ende zählen nicht):\n" +
           Spaltentext(un) +
           "\nZeilen des Spielleitungsbogens (Spalten Bezeichnung, Wert, Einheit, Feld; das Feld nennt den\n"
           "Wert, wo es leer ist die Bezeichnung):\n" +
           Spaltentext(sl) +
           "\nDezimalzahl: Ziffern mit höchstens einem Dezimalkomma oder -punkt; ganze Zahl: nur Ziffern;\n"
           "jeweils höchstens 9 Zeichen, kein Vorzeichen; die 5 Werte der Elastizität: 0,1, 0,01, 0,001,\n"
           "0,0001, 0,00001. Eine Zelle, die den gespeicherten Wert so zeigt, wie sheet ihn schreibt,\n"
           "wird unverändert übernommen. Die letzte Spalte nennt den üblichen Bereich: ein Wert\n"
           "außerhalb wird übernommen und als Warnung genannt.\n";
}

// The report kinds with their other names and window captions.
std::string Artenliste() {
    // Rows of two cells: the names of a report and its window title. Built from Berichtsarten at
    // each call, so a kind added there shows up in the help of report without a change here.
    std::vector<std::vector<std::string>> zeilen;
    for (const Berichtsartzeile& z : Berichtsarten()) {
        // A copy as std::string, since the other names are appended to it. A kind with two other
        // names gives one cell of the form "Name, A, B"; without other names the name stands
        // alone.
        std::string namen(z.Name);
        for (std::string_view b : z.Beinamen) namen += ", " + std::string(b);
        // The mark is put on the reports of the game leader; the heading below explains what its
        // absence means, that the report exists per company. Both have to change together.
        zeilen.push_back(
            {namen, std::string(z.Fenster.Titel) + (IstUnternehmensbericht(z.Art) ? "" : " (Spielleitung)")});
    }
    return "\nBerichtsarten (Groß- und Kleinschreibung zählen nicht; ohne \"(Spielleitung)\" je Unternehmen):\n" +
           Spaltentext(zeilen);
}

// The debrief's measures, and which of them the ranking can weigh.
std::string Messgroessenliste() {
    // Rows of three cells: name, column heading and whether the ranking can weigh the measure. The
    // same list serves ranking, debrief and export, though its title speaks of --weights.
    std::vector<std::vector<std::string>> zeilen;
    for (const Messgroesse& m : Messgroessen()) {
        // Two directions get a wording; any other Wertung falls through to the empty text.
        const std::string besser = m.Besser == Wertung::HoeherBesser      ? "gewichtbar, höher ist besser"
                                   : m.Besser == Wertung::NiedrigerBesser ? "gewichtbar, niedriger ist besser"
                                                                          : "";
        // Gewichtbar has the last word: a measure that has a better direction but cannot be
        // weighed gets an empty cell. The cell is kept, so rows stay at three cells.
        zeilen.push_back({std::string(m.Name), Spaltenkopf(m), Gewichtbar(m) ? besser : ""});
    }
    return "\nMessgrößen (NAME für --weights; Groß- und Kleinschreibung zählen nicht):\n" + Spaltentext(zeilen);
}

// Returns a pointer into the constant table, valid for the whole run and not to be freed, or null
// for an unknown name. Case counts and abbreviations do not match: "Set" and "se" find nothing.
const Befehlstext* Suche(std::string_view befehl) {
    for (const Befehlstext& b : befehle)
        if (b.Befehl == befehl) return &b;
    return nullptr;
}

}  // namespace

// Puts the overview together from a fixed head, one line per row of the table and a fixed tail. A
// new row in the table therefore appears here by itself, whereas the options and exit statuses are
// text to be kept by hand.
std::string Uebersicht() {
    std::string text =
        "Aufruf: spindora-cli [-C ORDNER] BEFEHL [ARGUMENTE]\n"
        "Jeder Aufruf öffnet den Simulationsordner (Vorgabe: das Arbeitsverzeichnis), führt einen\n"
        "Befehl aus und speichert; der nächste Aufruf setzt mit den Dateien fort.\n\n"
        "Befehle:\n";
    for (const Befehlstext& b : befehle) {
        // Two blanks and the name are padded to a column of 12. With new that is 5 characters
        // filled up to 12, with compute 9 filled up to 12; submissions makes 13 and is widened to
        // 15. Names of up to eight letters thus keep the descriptions aligned.
        std::string zeile = "  " + std::string(b.Befehl);
        // A name longer than the column keeps two blanks before its text.
        zeile.resize(std::max<std::size_t>(12, zeile.size() + 2), ' ');
        text += zeile + std::string(b.Kurz) + "\n";
    }
    // The exit statuses described here are the constants of Befehlsfehler.h: 0 StatusErfolg, 1
    // StatusKernfehler, 2 StatusEingabefehler, 3 StatusGelandet. The two cases named for 3 are the
    // two in which Bestaetigen returns it: a step that could not be finished and a confirmation
    // that could not be written.
    text +=
        "\nOptionen:\n"
        "  -C ORDNER   der Simulationsordner\n"
        "  --help      diese Übersicht; spindora-cli help BEFEHL zeigt die Hilfe eines Befehls\n"
        "  --version   die Version\n\n"
        "Dateien für -o: eine neue Datei wird angelegt, eine vorhandene nur mit --force ersetzt\n"
        "(ganz: erst vollständig geschrieben, dann an ihre Stelle gesetzt). Ein Gerät wie\n"
        "/dev/null oder die eigene Standardausgabe (/dev/stdout) wird beschrieben. Einem\n"
        "symbolischen Verweis folgt das Programm nie, und es ersetzt ihn auch mit --force nicht;\n"
        "ein Ordner oder eine benannte Pipe (FIFO) wird abgelehnt.\n\n"
        "Exit-Status: 0 erfolgreich, 1 ein Fehler beim Lesen oder Schreiben der Dateien oder\n"
        "der Ordner wird gerade von einem anderen Programm benutzt (dann ist der Ordner wie\n"
        "vor dem Aufruf), 2 ein fehlerhafter Aufruf (dann ist nichts verändert), 3 der Schritt\n"
        "ist gespeichert, aber danach ging etwas schief: er ließ sich nicht ganz abschließen\n"
        "(das erledigt der nächste Aufruf) oder seine Bestätigung ließ sich nicht auf die\n"
        "Standardausgabe schreiben; die Meldung sagt, was. Einen Schritt, den eine Unterbrechung\n"
        "nach dem Festschreiben zurückließ, führt jeder Aufruf zuerst zu Ende, auch einer, der\n"
        "nur liest oder dann abgelehnt wird: das Spiel steht danach, wie jener Schritt es\n"
        "festgeschrieben hat.\n";
    return text;
}

// Builds the help of one command: usage line, long text, then the lists that belong to it.
// HilfeGezeigt prints the result as it comes, so the name a command passes there has to stand in
// the table; a misspelt one would print nothing and still end with success.
std::string Befehlshilfe(std::string_view befehl) {
    const Befehlstext* b = Suche(befehl);
    if (!b) return {};
    std::string text = "Aufruf: spindora-cli [-C ORDNER] " + std::string(b->Aufruf) + "\n";
    // Kurz has no line end and gets one, Lang brings its own. For help, whose Lang is empty, the
    // result is the usage line followed by its short text.
    text += b->Lang.empty() ? std::string(b->Kurz) + "\n" : std::string(b->Lang);
    // set needs just the names to be typed before the "=", so it gets two plain lines instead of
    // the full table that import shows. They come from the same lists of fields, UNEingaben and
    // SLEingaben.
    if (befehl == "set") {
        text += "Entscheidungsfelder: " + Namensliste(UNEingaben()) + "\n";
        text += "Spielleitungsfelder: " + Namensliste(SLEingaben()) + "\n";
    }
    // The tests are independent, not a chain; as a command has one name, at most one of them adds
    // a list.
    if (befehl == "import") text += Spaltenliste();
    if (befehl == "report") text += Artenliste();
    // These three share the measures: ranking takes their names in --weights, debrief gives each a
    // page and export writes them as columns.
    if (befehl == "ranking" || befehl == "debrief" || befehl == "export") text += Messgroessenliste();
    return text;
}

// Gives name, usage form and short text of the commands in table order, help among them. The long
// text is left out; it is reached through Befehlshilfe, which also adds the lists.
std::vector<Befehlseintrag> Befehlsliste() {
    std::vector<Befehlseintrag> liste;
    for (const Befehlstext& b : befehle) liste.push_back({b.Befehl, b.Aufruf, b.Kurz});
    return liste;
}
