// Qt's own texts in German (standard buttons "Ja", "Nein", "Abbrechen", the
// file dialog), whatever the user's language: the whole program is German.
#pragma once

// Loads Qt's German translation from Qt's translations folder; false when it
// is not installed (Qt's texts then stay English).
bool QtAufDeutsch();
