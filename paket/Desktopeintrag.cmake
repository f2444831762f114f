# Installs the desktop entry with the path of the installed program, known
# only when installing: CPack installs with the package's prefix (/usr),
# "cmake --install" with the project's. Set before: SPINDORA_VORLAGE (the
# template), SPINDORA_BINDIR and SPINDORA_DATADIR (relative to the prefix).
set(SPINDORA_TRYEXEC "${CMAKE_INSTALL_PREFIX}/${SPINDORA_BINDIR}/spindora")
set(SPINDORA_EXEC "\"${SPINDORA_TRYEXEC}\"")
set(ziel "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${SPINDORA_DATADIR}/applications/spindora.desktop")
message(STATUS "Installing: ${ziel}")
configure_file("${SPINDORA_VORLAGE}" "${ziel}" @ONLY)
file(CHMOD "${ziel}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
