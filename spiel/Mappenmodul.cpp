// Loading the workbook module once, on the first workbook of a call.
#include "spiel/Mappenmodul.h"

#include <dlfcn.h>

#include <cstddef>
#include <mutex>

#ifdef SPINDORA_MAPPEN_EINGEBAUT

// The fuzz targets' copy of this layer holds the module's code itself, built
// with the same coverage instrumentation, so that libFuzzer is guided through
// the archives' bounds too; a module loaded at run time would be dark to it.
extern "C" const Mappenfunktionen* SpindoraMappenfunktionen();

Wertergebnis<const Mappenfunktionen*> Mappenmodul() { return SpindoraMappenfunktionen(); }

#else

namespace {

// Where the module stands: beside the program, where the installation puts
// it relative to the program's folder, and in the folders of the program's
// run path (set in the build tree only, so that every program and test there
// finds it; the installation removes it). The run path is read here because
// dlopen applies it only when the program itself calls, and a sanitizer's
// runtime calls it on the program's behalf.
std::vector<std::string> Orte() {
    std::vector<std::string> orte;
    std::error_code ec;
    const std::filesystem::path selbst = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        orte.push_back((selbst.parent_path() / Mappenmoduldatei).string());
        orte.push_back((selbst.parent_path() / SPINDORA_MAPPEN_WEG).lexically_normal().string());
    }
    if (void* programm = ::dlopen(nullptr, RTLD_LAZY)) {
        Dl_serinfo groesse;
        if (::dlinfo(programm, RTLD_DI_SERINFOSIZE, &groesse) == 0) {
            std::vector<std::max_align_t> platz(groesse.dls_size / sizeof(std::max_align_t) + 1);
            auto* info = reinterpret_cast<Dl_serinfo*>(platz.data());
            *info = groesse;
            if (::dlinfo(programm, RTLD_DI_SERINFOSIZE, info) == 0 && ::dlinfo(programm, RTLD_DI_SERINFO, info) == 0)
                for (unsigned int i = 0; i < info->dls_cnt; ++i)
                    if (info->dls_serpath[i].dls_name && *info->dls_serpath[i].dls_name)
                        orte.push_back(
                            (std::filesystem::path(info->dls_serpath[i].dls_name) / Mappenmoduldatei).string());
        }
        ::dlclose(programm);
    }
    return orte;
}

Wertergebnis<const Mappenfunktionen*> Laden() {
    std::string grund = "es ist nicht installiert";
    for (const std::string& ort : Orte()) {
        void* modul = ::dlopen(ort.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!modul) {
            // A file that is there but cannot be loaded says more than the
            // places where nothing is.
            std::error_code ec;
            if (std::filesystem::exists(ort, ec))
                if (const char* text = ::dlerror()) grund = text;
            continue;
        }
        using Tabelle = const Mappenfunktionen* (*)();
        const auto tabelle = reinterpret_cast<Tabelle>(::dlsym(modul, Mappentabelle));
        const Mappenfunktionen* funktionen = tabelle ? tabelle() : nullptr;
        if (funktionen && funktionen->Groesse == sizeof(Mappenfunktionen)) return funktionen;
        grund = ort + " gehört zu einer anderen Fassung des Programms";
        ::dlclose(modul);
    }
    return Ergebnis::Abgelehnt(std::string("das Modul für xlsx- und ods-Arbeitsmappen, ") + Mappenmoduldatei +
                               ", lässt sich nicht laden: " + grund);
}

}  // namespace

Wertergebnis<const Mappenfunktionen*> Mappenmodul() {
    static std::once_flag einmal;
    static Wertergebnis<const Mappenfunktionen*> geladen = Ergebnis::Abgelehnt("");
    std::call_once(einmal, [] { geladen = Laden(); });
    return geladen;
}

#endif
