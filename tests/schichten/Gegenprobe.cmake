# The include check and the check of what front-end objects compile, on a
# small tree with known faults:
#   cmake -DARBEIT=<empty scratch folder> -P tests/schichten/Gegenprobe.cmake
# Each wrong include and each wrongly compiled header must be named, the right
# ones must pass.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/Schichten.cmake)

file(REMOVE_RECURSE "${ARBEIT}")
# Each entry: a file, then the files it includes, separated by commas.
set(baum
    "model/Satz.h:"
    "model/Falsch.h:engine/Markt.h"
    "engine/Markt.h:model/Satz.h"
    "engine/Schritt.cpp:Markt.h,reports/Text.h"
    "persistence/Datei.h:"
    "persistence/Datei.cpp:spiel/Slot.h"
    "reports/Text.h:model/Satz.h"
    "reports/TBericht.h:"
    "reports/Zeichenflaeche.h:"
    "spiel/Slot.h:engine/Markt.h,persistence/Datei.h,reports/Text.h"
    "cli/Befehl.cpp:spiel/Slot.h,model/Satz.h,reports/TBericht.h,reports/Zeichenflaeche.h,reports/Text.h,engine/Markt.h"
    "cli/Alt.cpp:persistence/Datei.h"
    "cli/Eckig.cpp:<vector>,<persistence/Datei.h>"
    "tests/support/Hilfe.h:reports/Text.h"
    "tests/engine/Markt_test.cpp:engine/Markt.h,support/Hilfe.h,spiel/Slot.h"
    "tests/model/Fehlt_test.cpp:model/Gibtsnicht.h")
foreach(eintrag IN LISTS baum)
    string(FIND "${eintrag}" ":" stelle)
    string(SUBSTRING "${eintrag}" 0 ${stelle} datei)
    math(EXPR stelle "${stelle} + 1")
    string(SUBSTRING "${eintrag}" ${stelle} -1 namen)
    string(REPLACE "," ";" namen "${namen}")
    set(text "")
    foreach(n IN LISTS namen)
        if(n MATCHES "^<")
            string(APPEND text "#include ${n}\n")
        else()
            string(APPEND text "#include \"${n}\"\n")
        endif()
    endforeach()
    file(WRITE "${ARBEIT}/${datei}" "${text}")
endforeach()

schichten_pruefen("${ARBEIT}" "cli/Alt.cpp:persistence/Datei.h" fehler)
set(erwartet
    "cli/Befehl.cpp: includes reports/Text.h, but cli may not include reports"
    "cli/Befehl.cpp: includes engine/Markt.h, but cli may not include engine"
    "cli/Eckig.cpp: includes persistence/Datei.h, but cli may not include persistence"
    "engine/Schritt.cpp: includes reports/Text.h, but engine may not include reports"
    "model/Falsch.h: includes engine/Markt.h, but model may not include engine"
    "persistence/Datei.cpp: includes spiel/Slot.h, but persistence may not include spiel"
    "tests/engine/Markt_test.cpp: includes spiel/Slot.h, but tests/engine may not include spiel"
    "tests/model/Fehlt_test.cpp: \"model/Gibtsnicht.h\" is not a file of the sources")
if(NOT fehler STREQUAL erwartet)
    list(JOIN fehler "\n  " gefunden)
    list(JOIN erwartet "\n  " soll)
    message(FATAL_ERROR "The include check found\n  ${gefunden}\nexpected\n  ${soll}")
endif()

# The check of what the front ends' objects compile, on dependency files as a
# Makefile build writes them (paths relative to the folder holding
# CMakeFiles, continued lines, absolute paths, system headers, a generated
# file inside the build folder, which sits in the source tree).
set(quelle "${ARBEIT}/quelle")
set(bau "${quelle}/bau")
set(cli_obj "${bau}/cli/CMakeFiles/t.dir")
set(ui_obj "${bau}/ui/CMakeFiles/u.dir")
file(WRITE "${cli_obj}/Befehl.cpp.o.d"
     "cli/CMakeFiles/t.dir/Befehl.cpp.o: ../../cli/Befehl.cpp /usr/include/c++/12/vector \\\n"
     " ../../spiel/Spiel.h ../../engine/Markt.h ../../engine/Markt.h\n")
file(WRITE "${ui_obj}/Fenster.cpp.o.d"
     "ui/CMakeFiles/u.dir/Fenster.cpp.o: ../../ui/Fenster.cpp ../../spiel/Spiel.h ../../model/Satz.h \\\n"
     "  ../../reports/TBericht.h u_autogen/include/engine/Markt.h ../../../model/Fremd.h\n")
file(WRITE "${ui_obj}/Tief.cpp.o.d"
     "ui/CMakeFiles/u.dir/Tief.cpp.o: \\\n ../../ui/Tief.cpp \\\n ${quelle}/persistence/Datei.h \\\n"
     " ../../spiel/../reports/Text.h\n")
file(WRITE "${ARBEIT}/objekte.txt"
     "cli|${cli_obj}/Befehl.cpp.o\nui|${ui_obj}/Fenster.cpp.o\nui|${ui_obj}/Tief.cpp.o\ncli|${cli_obj}/Neu.cpp.o\nui|\n")
schichten_uebersetzt_pruefen("${quelle}" "${bau}" "Unix Makefiles" "${ARBEIT}/objekte.txt" fehler)
set(erwartet
    "cli/CMakeFiles/t.dir/Befehl.cpp.o: compiles engine/Markt.h, but no object of cli may compile engine, persistence"
    "ui/CMakeFiles/u.dir/Tief.cpp.o: compiles persistence/Datei.h, but no object of ui may compile engine, persistence"
    "cli/CMakeFiles/t.dir/Neu.cpp.o: no dependency file (build before checking)")
if(NOT fehler STREQUAL erwartet)
    list(JOIN fehler "\n  " gefunden)
    list(JOIN erwartet "\n  " soll)
    message(FATAL_ERROR "The check of the compiled files found\n  ${gefunden}\nexpected\n  ${soll}")
endif()
# An empty list of objects is no pass.
file(WRITE "${ARBEIT}/leer.txt" "")
schichten_uebersetzt_pruefen("${quelle}" "${bau}" "Unix Makefiles" "${ARBEIT}/leer.txt" fehler)
if(NOT fehler STREQUAL "${ARBEIT}/leer.txt: no objects of the front ends to check")
    message(FATAL_ERROR "The check of the compiled files passed without objects: ${fehler}")
endif()
file(REMOVE_RECURSE "${ARBEIT}")
