// Windows that show while the program works on the main thread (the progress
// window, a print job's cancel window): the event loop does not run while a
// step works, so such a window is painted before the work begins and again
// between its steps, or it stays unpainted (black) until the work is done.
#pragma once

class QWidget;

// Shows fenster and returns once the window system has it on the screen and
// it is painted; after a second at most, for a window system that never says.
void ZeigenUndMalen(QWidget& fenster);
// Paints fenster at once, as it stands now, and hands the pixels to the
// window system; the user's input waits.
void JetztMalen(QWidget& fenster);
