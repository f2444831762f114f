# The include check of the whole source tree:
#   cmake -DWURZEL=<source folder> -P tests/schichten/Pruefen.cmake
# Fails and names every include that runs against the layers.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/Schichten.cmake)

# Allowances "file:included" that stand until the code no longer needs them.
set(vorlaeufig "")

schichten_pruefen("${WURZEL}" "${vorlaeufig}" fehler)
if(fehler)
    list(JOIN fehler "\n" text)
    message(FATAL_ERROR "Includes against the layers:\n${text}")
endif()
