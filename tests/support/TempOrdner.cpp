// Temporary folders for tests.
#include "TempOrdner.h"

#include <fstream>
#include <stdexcept>
#include <system_error>

#include <stdlib.h>

// Creates a uniquely named directory under the system's temporary path, mkdtemp filling in the X's
// in place, and deletes it with its contents on destruction.
TempOrdner::TempOrdner() {
    std::string muster = (std::filesystem::temp_directory_path() / "spindora-test-XXXXXX").string();
    if (!mkdtemp(muster.data())) throw std::runtime_error("mkdtemp failed");
    pfad_ = muster;
}

TempOrdner::~TempOrdner() {
    std::error_code ec;
    // Gives back owner rights a test may have removed; ec keeps file errors from throwing.
    std::filesystem::permissions(pfad_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(pfad_, ec);
}

void TempOrdner::Schreiben(const std::string& name, const std::string& inhalt) const {
    std::ofstream f(pfad_ / name, std::ios::binary);
    f << inhalt;
}
