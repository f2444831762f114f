// The desktop program's command line.
#include <gtest/gtest.h>

#include "ui/anwendung/Startoptionen.h"

// Each row goes through StartoptionenLesen, and three fields of the result are compared. The error
// column says only whether there is a message, not how it reads; the next test checks the wording.
TEST(Startoptionen, Abmelden) {
    // "unregister" after "-" or "--", any letter case, any beginning of the
    // word; a leading "/" is a path.
    struct Fall {
        QStringList argumente;
        bool abmelden;
        QString ordner;
        bool fehler;
    };
    // A shortened word must match from its first letter on: "-unr" does, "-unx" departs from it at
    // the third letter. A refused switch leaves the folder empty as well.
    const Fall faelle[] = {
        {{"-unregister"}, true, {}, false},
        {{"--unregister"}, true, {}, false},
        {{"-UNREG"}, true, {}, false},
        {{"-u"}, true, {}, false},
        {{"--UnReGiStEr"}, true, {}, false},
        {{"kurs1", "-unr"}, true, "kurs1", false},
        {{"-unregistered"}, false, {}, true},  // longer than the word
        {{"-unx"}, false, {}, true},
        {{"/unregister"}, false, "/unregister", false},
        {{"unregister"}, false, "unregister", false},
        {{"--", "-u"}, false, "-u", false},  // after "--" only folders
        {{}, false, {}, false},
    };
    for (const Fall& fall : faelle) {
        // Names the failing row by its arguments, since all rows share the same three checks.
        SCOPED_TRACE(fall.argumente.join(' ').toStdString());
        const Startoptionen o = StartoptionenLesen(fall.argumente);
        EXPECT_EQ(o.Abmelden, fall.abmelden);
        EXPECT_EQ(o.Ordner, fall.ordner);
        EXPECT_EQ(!o.Fehler.isEmpty(), fall.fehler) << o.Fehler.toStdString();
    }
}

// Several switches and a folder may stand in one call; each sets its own field and leaves Abmelden
// alone.
TEST(Startoptionen, SchalterUndFehler) {
    const Startoptionen o =
        StartoptionenLesen({"--no-splash", "--quit-when-shown", "--messages-on-stdio", "/tmp/kurs"});
    EXPECT_TRUE(o.OhneStartbild);
    EXPECT_TRUE(o.BeendenWennGezeigt);
    EXPECT_TRUE(o.Konsolenmeldungen);
    EXPECT_FALSE(o.Abmelden);
    EXPECT_EQ(o.Ordner, "/tmp/kurs");
    EXPECT_TRUE(o.Fehler.isEmpty());

    EXPECT_TRUE(StartoptionenLesen({"-h"}).Hilfe);
    EXPECT_TRUE(StartoptionenLesen({"--help"}).Hilfe);
    EXPECT_EQ(StartoptionenLesen({"a", "b"}).Fehler, "nur ein Simulationsordner kann angegeben werden");
    // Letter case counts here, unlike for "unregister", and the message repeats the argument as it
    // was typed.
    EXPECT_EQ(StartoptionenLesen({"--No-Splash"}).Fehler, "unbekannte Option --No-Splash");
}

TEST(Startoptionen, HilfeNenntDieMessoption) {
    const QString hilfe = Aufrufhilfe();
    // Compared with its spacing and line break, so realigning the help's columns fails this test.
    EXPECT_TRUE(
        hilfe.contains("--quit-when-shown    beendet sich, sobald das Hauptfenster gezeigt ist\n"
                       "                       (für Messungen der Startzeit)"));
    EXPECT_TRUE(hilfe.contains("spindora-cli"));
}
