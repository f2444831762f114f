// Face names resolved through fontconfig, and the Qt fonts built from them.
#include "druck/Schriftwahl.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace {

QString FontconfigFamilie(const std::string& name) {
    if (FcInit() == FcFalse) return QString::fromStdString(name);
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> muster(
        FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())), &FcPatternDestroy);
    if (!muster) return QString::fromStdString(name);
    FcConfigSubstitute(nullptr, muster.get(), FcMatchPattern);
    FcDefaultSubstitute(muster.get());
    FcResult ergebnis = FcResultNoMatch;
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> treffer(FcFontMatch(nullptr, muster.get(), &ergebnis),
                                                                          &FcPatternDestroy);
    FcChar8* familie = nullptr;
    if (!treffer || FcPatternGetString(treffer.get(), FC_FAMILY, 0, &familie) != FcResultMatch || familie == nullptr) {
        return QString::fromStdString(name);
    }
    return QString::fromUtf8(reinterpret_cast<const char*>(familie));
}

}  // namespace

QString SchriftfamilieAufloesen(std::string_view name) {
    // Asking fontconfig takes a while; a page asks for the same two faces
    // again and again.
    static std::mutex sperre;
    static std::map<std::string, QString, std::less<>> bekannt;
    const std::lock_guard<std::mutex> halten(sperre);
    if (const auto it = bekannt.find(name); it != bekannt.end()) return it->second;
    const std::string schluessel(name);
    return bekannt.emplace(schluessel, FontconfigFamilie(schluessel)).first->second;
}

QFont QtSchrift(const Schriftart& schrift, double pixelhoehe, double dpi) {
    QFont font(SchriftfamilieAufloesen(schrift.Name));
    // Points at the device's resolution keep the fractional size that a pixel
    // size would round away.
    font.setPointSizeF(std::max(pixelhoehe, 0.01) * 72.0 / dpi);
    font.setWeight(static_cast<QFont::Weight>(std::clamp(schrift.Gewicht, 1, 1000)));
    font.setItalic(schrift.Kursiv);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}
