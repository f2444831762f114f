# The include check of the whole source tree:
#   cmake -DWURZEL=<source folder> -P tests/schichten/Pruefen.cmake
# Fails and names every include that runs against the layers.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/Schichten.cmake)

# The command line still asks the data files whether a simulation exists;
# this goes when it asks the game layer.
set(vorlaeufig "cli/Sitzung.cpp:persistence/Datendateien.h")

schichten_pruefen("${WURZEL}" "${vorlaeufig}" fehler)
if(fehler)
    list(JOIN fehler "\n" text)
    message(FATAL_ERROR "Includes against the layers:\n${text}")
endif()
