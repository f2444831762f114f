# The layers of the sources and what each folder may include: the records
# (model) at the bottom; the engine, the data files and the report texts
# above them, none of them using another; the game layer above those; the
# front ends on top, which see the game layer, the record headers and the
# drawing interface of the reports, never the engine or the data files.
# Tests, benchmarks and fuzzing sit beside what they exercise.

# What a folder may include besides itself.
set(schichten_darf_model "")
set(schichten_darf_engine model)
set(schichten_darf_persistence model)
set(schichten_darf_reports model)
set(schichten_darf_spiel model engine persistence reports)
# The reports painted with Qt for both front ends (druck) take their reports
# from the game and paint any report, so they see the game layer and all of
# reports/.
set(schichten_darf_druck model reports spiel)
set(schichten_darf_cli model spiel druck)
set(schichten_darf_ui model spiel druck)
# The debrief's benchmark writes its PDF.
set(schichten_darf_bench model engine persistence reports spiel druck)
set(schichten_darf_fuzz model persistence spiel)
set(schichten_darf_tests/support model reports)
# The tests of the Qt parts paint and show the reports of a game computed
# through the game layer; tests/qt holds their shared fixtures.
set(schichten_darf_tests/qt model reports spiel tests/support)
set(schichten_darf_tests/druck druck model reports spiel tests/support tests/qt)
# The debrief's test of the command line compares its charts with the
# reports' own numbers, on a game played as the Qt parts' tests play it.
set(schichten_darf_tests/cli cli model spiel druck reports tests/support tests/qt)
# The report window tests also read the reports' own columns.
set(schichten_darf_tests/ui ui model reports spiel druck tests/support tests/qt)
# The report headers a front end may include: painting on its own device.
set(schichten_zeichnen reports/Zeichenflaeche.h reports/TBericht.h)

set(schichten_ordner model engine persistence reports spiel druck cli ui bench fuzz tests)

# The folder a path relative to the root belongs to: its first part, or for
# tests its first two (tests/engine follows the rules of engine).
function(schichten_ordner_von pfad ergebnis)
    string(REPLACE "/" ";" teile "${pfad}")
    list(GET teile 0 erster)
    if(erster STREQUAL "tests")
        list(GET teile 1 zweiter)
        set(${ergebnis} "tests/${zweiter}" PARENT_SCOPE)
    else()
        set(${ergebnis} "${erster}" PARENT_SCOPE)
    endif()
endfunction()

# What the sources of ordner may include besides ordner itself; the tests of
# a folder may include it and what it may, and the test support, unless the
# table above says otherwise.
function(schichten_erlaubt ordner ergebnis)
    if(DEFINED schichten_darf_${ordner})
        set(erlaubt ${schichten_darf_${ordner}})
    elseif(ordner MATCHES "^tests/(.*)$")
        set(erlaubt ${CMAKE_MATCH_1} ${schichten_darf_${CMAKE_MATCH_1}} tests/support)
    else()
        set(erlaubt ${schichten_darf_${ordner}})
    endif()
    set(${ergebnis} "${erlaubt}" PARENT_SCOPE)
endfunction()

# Every include of a source file below wurzel that breaks the layers, as
# "file:line: text" entries in the list ergebnis. vorlaeufig lists allowances
# "file:included" that stand until the code no longer needs them.
function(schichten_pruefen wurzel vorlaeufig ergebnis)
    set(fehler "")
    set(muster "")
    foreach(o IN LISTS schichten_ordner)
        list(APPEND muster "${wurzel}/${o}/*.h" "${wurzel}/${o}/*.hpp" "${wurzel}/${o}/*.cpp" "${wurzel}/${o}/*.inc")
    endforeach()
    file(GLOB_RECURSE dateien LIST_DIRECTORIES false ${muster})
    list(SORT dateien)
    foreach(datei IN LISTS dateien)
        file(RELATIVE_PATH quelle "${wurzel}" "${datei}")
        schichten_ordner_von("${quelle}" ordner)
        if(ordner MATCHES "^tests/[^/]*\\.")
            continue()  # files directly in tests/ belong to no folder
        endif()
        schichten_erlaubt("${ordner}" erlaubt)
        get_filename_component(verzeichnis "${datei}" DIRECTORY)
        file(STRINGS "${datei}" zeilen REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
        foreach(zeile IN LISTS zeilen)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*)[\">].*$" "\\1" name "${zeile}")
            # A system header; a source header in angle brackets counts as one
            # in quotes.
            if(zeile MATCHES "include[ \t]*<" AND NOT EXISTS "${wurzel}/${name}")
                continue()
            endif()
            # As the compiler looks: beside the file, then from the root
            # (and from tests/ for the test support).
            if(zeile MATCHES "include[ \t]*\"" AND EXISTS "${verzeichnis}/${name}")
                file(RELATIVE_PATH ziel "${wurzel}" "${verzeichnis}/${name}")
            elseif(EXISTS "${wurzel}/${name}")
                set(ziel "${name}")
            elseif(EXISTS "${wurzel}/tests/${name}")
                set(ziel "tests/${name}")
            else()
                list(APPEND fehler "${quelle}: \"${name}\" is not a file of the sources")
                continue()
            endif()
            schichten_ordner_von("${ziel}" zielordner)
            if(zielordner STREQUAL ordner OR zielordner IN_LIST erlaubt)
                continue()
            endif()
            if((ordner MATCHES "^(tests/)?(cli|ui)$") AND ziel IN_LIST schichten_zeichnen)
                continue()
            endif()
            if("${quelle}:${ziel}" IN_LIST vorlaeufig)
                continue()
            endif()
            list(APPEND fehler "${quelle}: includes ${ziel}, but ${ordner} may not include ${zielordner}")
        endforeach()
    endforeach()
    set(${ergebnis} "${fehler}" PARENT_SCOPE)
endfunction()
