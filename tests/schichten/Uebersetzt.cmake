# What the front ends' objects compile, through every include, from the
# compiler's dependency files of the last build:
#   cmake -DWURZEL=<source folder> -DBAU=<build folder> -DGENERATOR=<generator>
#         -DOBJEKTE=<list of objects> -P tests/schichten/Uebersetzt.cmake
# Fails and names every object of cli/ or ui/ that compiles a header of the
# engine or the data files (one included by a header of the game layer, say),
# and every object not built yet.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/Schichten.cmake)

schichten_uebersetzt_pruefen("${WURZEL}" "${BAU}" "${GENERATOR}" "${OBJEKTE}" fehler)
if(fehler)
    list(JOIN fehler "\n" text)
    message(FATAL_ERROR "Front-end objects that compile the insides of the game:\n${text}")
endif()
