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
# The hand-in over the classroom network (abgabe) serves the game's pages and
# the teams' PDF files for both front ends.
set(schichten_darf_abgabe model spiel druck)
set(schichten_darf_cli model spiel druck abgabe)
set(schichten_darf_ui model spiel druck abgabe)
# The debrief's benchmark writes its PDF.
set(schichten_darf_bench model engine persistence reports spiel druck)
set(schichten_darf_fuzz model persistence spiel abgabe)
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

set(schichten_ordner model engine persistence reports spiel druck abgabe cli ui bench fuzz tests)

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

# What an object of a folder may never compile, through any include: the
# front ends drive the game through spiel/Spiel.h, whose insides (the
# simulation, the data files) stay out of what they compile.
set(schichten_nie_cli engine persistence)
set(schichten_nie_ui engine persistence)

# The files an object was compiled from, as the compiler's dependency file
# lists them, in the list ergebnis (absolute paths; system headers too).
# objekt is the object's absolute path in the build folder bau; a Makefile
# build keeps its dependency file beside it (<object>.d, paths relative to
# the folder that holds CMakeFiles), Ninja keeps them in its own log (paths
# relative to bau). Nothing, and fehlt set, when there is none: the object
# has not been built.
function(schichten_abhaengigkeiten bau generator objekt ergebnis fehlt)
    set(${fehlt} FALSE PARENT_SCOPE)
    set(namen "")
    if(EXISTS "${objekt}.d")
        file(READ "${objekt}.d" text)
        string(FIND "${objekt}" "/CMakeFiles/" stelle REVERSE)
        string(SUBSTRING "${objekt}" 0 ${stelle} basis)
        # Continued lines become one; an escaped blank is part of a name.
        string(REPLACE "\\\n" " " text "${text}")
        string(REPLACE "\\ " "<blank>" text "${text}")
        string(REGEX REPLACE "[ \t\r\n]+" ";" teile "${text}")
        set(ziel_gesehen FALSE)
        foreach(t IN LISTS teile)
            if(NOT ziel_gesehen)
                if(t MATCHES ":$")
                    set(ziel_gesehen TRUE)
                endif()
                continue()
            endif()
            if(t STREQUAL "")
                continue()
            endif()
            string(REPLACE "<blank>" " " t "${t}")
            list(APPEND namen "${t}")
        endforeach()
    elseif(generator MATCHES "Ninja")
        set(basis "${bau}")
        file(RELATIVE_PATH relativ "${bau}" "${objekt}")
        execute_process(COMMAND ninja -C "${bau}" -t deps "${relativ}" OUTPUT_VARIABLE text RESULT_VARIABLE rc)
        if(NOT rc EQUAL 0 OR NOT text MATCHES "#deps [1-9]")
            set(${fehlt} TRUE PARENT_SCOPE)
            set(${ergebnis} "" PARENT_SCOPE)
            return()
        endif()
        string(REGEX REPLACE "\r?\n" ";" zeilen "${text}")
        foreach(z IN LISTS zeilen)
            if(z MATCHES "^[ \t]+(.+)$")
                list(APPEND namen "${CMAKE_MATCH_1}")
            endif()
        endforeach()
    else()
        set(${fehlt} TRUE PARENT_SCOPE)
        set(${ergebnis} "" PARENT_SCOPE)
        return()
    endif()
    set(pfade "")
    foreach(n IN LISTS namen)
        get_filename_component(p "${n}" ABSOLUTE BASE_DIR "${basis}")
        list(APPEND pfade "${p}")
    endforeach()
    set(${ergebnis} "${pfade}" PARENT_SCOPE)
endfunction()

# Every object of the front ends that compiles what its folder may never
# compile, as "object: compiles file" entries in the list ergebnis. objekte
# is a file of lines "folder|object", one per object of the front ends' targets,
# as the build writes it (tests/CMakeLists.txt).
function(schichten_uebersetzt_pruefen wurzel bau generator objekte ergebnis)
    set(fehler "")
    get_filename_component(wurzel "${wurzel}" ABSOLUTE)
    get_filename_component(bau "${bau}" ABSOLUTE)
    file(STRINGS "${objekte}" zeilen)
    if(NOT zeilen)
        list(APPEND fehler "${objekte}: no objects of the front ends to check")
    endif()
    foreach(zeile IN LISTS zeilen)
        string(FIND "${zeile}" "|" stelle)
        string(SUBSTRING "${zeile}" 0 ${stelle} ordner)
        math(EXPR stelle "${stelle} + 1")
        string(SUBSTRING "${zeile}" ${stelle} -1 objekt)
        if(objekt STREQUAL "")
            continue()  # a target without objects of its own
        endif()
        file(RELATIVE_PATH name "${bau}" "${objekt}")
        schichten_abhaengigkeiten("${bau}" "${generator}" "${objekt}" pfade fehlt)
        if(fehlt)
            list(APPEND fehler "${name}: no dependency file (build before checking)")
            continue()
        endif()
        set(verboten "")
        foreach(p IN LISTS pfade)
            # Only the sources count: the system's headers and what the build
            # generates are no layer.
            file(RELATIVE_PATH quelle "${wurzel}" "${p}")
            if(quelle MATCHES "^\\.\\./" OR IS_ABSOLUTE "${quelle}")
                continue()
            endif()
            string(REGEX MATCH "^[^/]+" erster "${quelle}")
            if(erster IN_LIST schichten_nie_${ordner})
                list(APPEND verboten "${quelle}")
            endif()
        endforeach()
        if(verboten)
            list(REMOVE_DUPLICATES verboten)
            list(JOIN verboten ", " liste)
            list(JOIN schichten_nie_${ordner} ", " nie)
            list(APPEND fehler "${name}: compiles ${liste}, but no object of ${ordner} may compile ${nie}")
        endif()
    endforeach()
    set(${ergebnis} "${fehler}" PARENT_SCOPE)
endfunction()
