// The splash picture shown for three seconds on top of everything while the
// program starts.
#pragma once

class QSplashScreen;

// Shows the splash window; it closes itself after 3000 ms, or at a click.
QSplashScreen* StartfensterZeigen();
