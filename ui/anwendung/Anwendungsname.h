// The program's names for the desktop: the application's and its
// organisation's (the folder of its settings), the desktop entry's. No
// display name: Qt appends one to every window title (" — Spindora"), and
// the windows' titles are their captions exactly.
#pragma once

// Before the application object is made.
void AnwendungBenennen();
