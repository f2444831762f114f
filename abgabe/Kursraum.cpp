// The hand-in's requests and answers.
#include "abgabe/Kursraum.h"

#include <algorithm>

#include "abgabe/Seiten.h"
#include "spiel/Teamcodes.h"

namespace {

using Zeit = std::chrono::steady_clock::time_point;
constexpr auto Minute = std::chrono::seconds(60);
// A session unused this long ends (a lesson with its break).
constexpr auto Sitzungsdauer = std::chrono::hours(4);

// The first field of that name wins when a form sends it twice. nullptr means the field was not
// sent, which differs from an empty value; the pointer leads into p and holds only while p stays
// unchanged.
const std::string* Wert(const Parameterliste& p, std::string_view name) {
    for (const auto& [n, w] : p)
        if (n == name) return &w;
    return nullptr;
}

Seitenantwort Seite(int status, std::string html) {
    Seitenantwort a;
    a.Status = status;
    a.Koerper = std::move(html);
    return a;
}

// 303 makes the browser fetch ziel with GET even after a POST, so reloading the page it lands on
// does not send the form again.
Seitenantwort Weiter(const std::string& ziel) {
    Seitenantwort a;
    a.Status = 303;
    a.Kopf.push_back({"Location", ziel});
    return a;
}

// Deleting works only under the same name and path as setting, hence one function for both;
// Max-Age=0 makes the browser drop the cookie at once.
std::string Cookie(const std::string& wert, bool loeschen) {
    return std::string(Sitzungscookie) + "=" + wert + "; Path=/; HttpOnly; SameSite=Strict" +
           (loeschen ? "; Max-Age=0" : "");
}

// Compares two tokens in a time that does not depend on where they differ.
bool GleicheMarke(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    // Every differing bit is gathered here instead of returning at the first difference: 'a'
    // against 'b' leaves 3, and later equal characters cannot clear it. volatile keeps the
    // compiler from shortening the loop.
    volatile unsigned char unterschied = 0;
    for (std::size_t i = 0; i < a.size(); ++i) unterschied = unterschied | (a[i] ^ b[i]);
    return unterschied == 0;
}

}  // namespace

Kursraum::Kursraum(Abgabestelle& stelle, Uhr uhr) : stelle_(stelle), uhr_(std::move(uhr)) {}

// Looks up the session of the request's cookie and counts the request as a use, so the four hours
// start anew each time. A session that no longer holds is erased here, when its cookie comes back;
// there is no timer for it. The pointer leads into the map and stays good until that entry is
// erased, since a std::map does not move its entries.
Kursraum::Sitzung* Kursraum::SitzungVon(const Anfrage& a) {
    const auto it = sitzungen_.find(a.Sitzung);
    if (a.Sitzung.empty() || it == sitzungen_.end()) return nullptr;
    Sitzung& s = it->second;
    // Renewed codes end every session that came in with the old ones.
    if (s.Codestand != stelle_.Codestand() || uhr_() - s.Zuletzt > Sitzungsdauer ||
        s.Unternehmen >= stelle_.AnzahlUnternehmen()) {
        sitzungen_.erase(it);
        return nullptr;
    }
    s.Zuletzt = uhr_();
    return &s;
}

// A sliding window over the failures of one address. With failures at 0, 10, 20, 30 and 40 s, a
// try at 45 s has to wait 15 s, until the oldest is a minute old; after that four are left and the
// answer is 0. Addresses without an entry are let in unless the table is full.
int Kursraum::Wartezeit(const std::string& adresse) {
    const Zeit jetzt = uhr_();
    const auto it = fehlversuche_.find(adresse);
    if (it == fehlversuche_.end()) {
        // A table full of addresses that all failed lately: nobody new tries.
        if (fehlversuche_.size() >= GroessteAdresszahl) {
            // back() is the newest failure, so an address goes only when all its failures are at
            // least a minute old. It needs a non-empty deque.
            std::erase_if(fehlversuche_, [&](const auto& e) { return jetzt - e.second.back() >= Minute; });
            if (fehlversuche_.size() >= GroessteAdresszahl) return 60;
        }
        return 0;
    }
    auto& versuche = it->second;
    while (!versuche.empty() && jetzt - versuche.front() >= Minute) versuche.pop_front();
    if (versuche.empty()) {
        // An entry never stays behind empty: the clean-up above calls back() on each one, and the
        // table's size is to count only addresses with recent failures.
        fehlversuche_.erase(it);
        return 0;
    }
    if (static_cast<int>(versuche.size()) < FalscheCodesJeMinute) return 0;
    const auto rest = std::chrono::duration_cast<std::chrono::seconds>(versuche.front() + Minute - jetzt);
    // The cast drops fractions, so 0.4 s left would become 0, which callers read as no wait at
    // all; at least 1 is returned.
    return std::max(1, static_cast<int>(rest.count()));
}

// Creates the entry on the first failure and fills it in the same call, so no empty deque is left
// in the table. A later correct code does not clear the failures; they only age out in Wartezeit.
void Kursraum::Fehlversuch(const std::string& adresse) {
    auto& versuche = fehlversuche_[adresse];
    versuche.push_back(uhr_());
    while (static_cast<int>(versuche.size()) > FalscheCodesJeMinute) versuche.pop_front();
}

// Picks the answer by path and method. The branch for known paths comes after the exact matches,
// so it sees only wrong methods (405), and what is left is an unknown path (404). The common
// headers are added at the end, so a new branch must fill antwort rather than return early.
Seitenantwort Kursraum::Bearbeiten(const Anfrage& a) {
    Seitenantwort antwort;
    if (a.Pfad == "/" && a.Methode == "GET") {
        // A code in the query, as in "/?code=...", logs in directly and takes precedence over a
        // session that is still running.
        if (const std::string* code = Wert(a.Parameter, "code")) antwort = Anmelden(a, *code);
        else if (SitzungVon(a)) antwort = Weiter("/team");
        else antwort = Seite(200, Anmeldeseite(stelle_.Periode(), ""));
    } else if (a.Pfad == "/anmelden" && a.Methode == "POST") {
        const std::string* code = Wert(a.Parameter, "code");
        // A missing code or an unreadable form is tried as an empty code, so it passes the same
        // wait and, when refused, counts as a failure.
        antwort = Anmelden(a, code && !a.FormularUngueltig ? *code : std::string());
    } else if (a.Pfad == "/team" && a.Methode == "GET") {
        Sitzung* s = SitzungVon(a);
        antwort = s ? Teamseite(*s, {}, nullptr, "", 200) : Weiter("/");
    } else if (a.Pfad == "/abgabe" && a.Methode == "POST") {
        antwort = Abgeben(a);
    } else if (a.Pfad == "/berichte.pdf" && a.Methode == "GET") {
        antwort = Berichte(a);
    } else if (a.Pfad == "/abmelden" && a.Methode == "POST") {
        sitzungen_.erase(a.Sitzung);
        antwort = Weiter("/");
        antwort.Kopf.push_back({"Set-Cookie", Cookie("", true)});
    } else if (a.Pfad == "/" || a.Pfad == "/anmelden" || a.Pfad == "/team" || a.Pfad == "/abgabe" ||
               a.Pfad == "/berichte.pdf" || a.Pfad == "/abmelden") {
        antwort = Seite(405, Hinweisseite("Nicht möglich", "Diese Seite nimmt eine solche Anfrage nicht an."));
        // A 405 answer has to name the methods that do work; the list of GET paths here must match
        // the branches above.
        antwort.Kopf.push_back(
            {"Allow", a.Pfad == "/" || a.Pfad == "/team" || a.Pfad == "/berichte.pdf" ? "GET" : "POST"});
    } else {
        antwort = Seite(404, Hinweisseite("Nicht gefunden", "Diese Seite gibt es hier nicht."));
    }
    // Nothing is kept by the browser or a proxy, nothing is loaded from
    // anywhere, and the page shows in no frame of another site.
    antwort.Kopf.push_back({"Cache-Control", "no-store"});
    // form-action, frame-ancestors and base-uri do not fall back to default-src, so each has to be
    // named.
    antwort.Kopf.push_back({"Content-Security-Policy",
                            "default-src 'none'; style-src 'unsafe-inline'; form-action 'self'; "
                            "frame-ancestors 'none'; base-uri 'none'"});
    antwort.Kopf.push_back({"X-Content-Type-Options", "nosniff"});
    antwort.Kopf.push_back({"X-Frame-Options", "DENY"});
    antwort.Kopf.push_back({"Referrer-Policy", "no-referrer"});
    return antwort;
}

// The wait is checked before the code, so during it even the right code is refused and learns
// nothing about itself. Success stores a session and sends its id as the cookie, then redirects to
// /team.
Seitenantwort Kursraum::Anmelden(const Anfrage& a, const std::string& code) {
    if (const int warten = Wartezeit(a.Adresse); warten > 0) {
        Seitenantwort w =
            Seite(429, Anmeldeseite(stelle_.Periode(), "Zu viele falsche Codes. Bitte " + std::to_string(warten) +
                                                           (warten == 1 ? " Sekunde" : " Sekunden") +
                                                           " warten und dann noch einmal versuchen."));
        w.Kopf.push_back({"Retry-After", std::to_string(warten)});
        return w;
    }
    const std::optional<int> unternehmen = stelle_.CodePruefen(code);
    if (!unternehmen) {
        Fehlversuch(a.Adresse);
        return Seite(403, Anmeldeseite(stelle_.Periode(),
                                       "Dieser Code gilt nicht. Bitte genau so eingeben, wie er "
                                       "auf dem Zettel steht."));
    }
    // A new session for every login, so that a session id planted before it
    // is worth nothing; the oldest go when there are too many.
    sitzungen_.erase(a.Sitzung);
    // Makes room before inserting: at 256 sessions the longest unused one goes, and the new one
    // brings the count back to 256.
    while (sitzungen_.size() >= GroessteSitzungszahl) {
        auto aeltester = sitzungen_.begin();
        for (auto it = sitzungen_.begin(); it != sitzungen_.end(); ++it)
            if (it->second.Zuletzt < aeltester->second.Zuletzt) aeltester = it;
        sitzungen_.erase(aeltester);
    }
    const std::string id = Zufallshex(16);
    // The code state at login is kept here; SitzungVon compares it with the current one.
    sitzungen_[id] = {*unternehmen, stelle_.Codestand(), uhr_(), {}};
    Seitenantwort w = Weiter("/team");
    w.Kopf.push_back({"Set-Cookie", Cookie(id, false)});
    return w;
}

// Gathers the page from stelle_ and hands out a fresh token with it. eingegeben is null when the
// fields should show what stelle_ holds, otherwise it is the refused form.
Seitenantwort Kursraum::Teamseite(Sitzung& s, std::vector<Feldfehler> fehler, const Parameterliste* eingegeben,
                                  std::string bestaetigung, int status) {
    ::Teamseite seite;
    seite.Unternehmen = s.Unternehmen;
    seite.Teamname = stelle_.Teamname(s.Unternehmen);
    seite.Periode = stelle_.Periode();
    seite.Ergebnisperiode = stelle_.Ergebnisperiode();
    seite.Kennzahlen = stelle_.Kennzahlen(s.Unternehmen);
    seite.BerichteDa = !stelle_.BerichteDateiname(s.Unternehmen).empty();
    seite.Felder = stelle_.Formular(s.Unternehmen);
    // A refused form comes back as it was typed, so that only the wrong
    // values need typing again.
    if (eingegeben)
        for (Formularfeld& f : seite.Felder)
            if (const std::string* w = Wert(*eingegeben, f.Feld->Name); w && *w != f.Text) {
                // The warning was of the value the field held.
                f.Text = *w;
                f.Warnung.clear();
            }
    seite.Fehler = std::move(fehler);
    seite.Geschlossen = stelle_.Geschlossen();
    seite.Bestaetigung = std::move(bestaetigung);
    if (!seite.Geschlossen) {
        // A closed hand-in gets no token. Otherwise the token is tied to the period this page
        // shows, and beyond eight the oldest is dropped: a ninth page makes the first one's form
        // expire.
        seite.Marke = Zufallshex(16);
        s.Marken.push_back({seite.Marke, seite.Periode});
        while (s.Marken.size() > MarkenJeSitzung) s.Marken.pop_front();
    }
    return Seite(status, Teamseitentext(seite));
}

// Checks in a fixed order: session, token, hand-in open, period, and only then the values. Nothing
// reaches stelle_.Abgeben before the first four have passed.
Seitenantwort Kursraum::Abgeben(const Anfrage& a) {
    Sitzung* s = SitzungVon(a);
    if (!s)
        return Seite(403, Hinweisseite("Nicht angemeldet",
                                       "Bitte zuerst mit dem Code Ihres Teams anmelden; "
                                       "nichts wurde gespeichert."));
    // The token of a form this session was given, good once.
    const std::string* marke = Wert(a.Parameter, "marke");
    const auto gefunden = std::find_if(s->Marken.begin(), s->Marken.end(),
                                       [&](const Sitzung::Marke& m) { return marke && GleicheMarke(m.Wert, *marke); });
    if (a.FormularUngueltig || gefunden == s->Marken.end())
        return Seite(403, Hinweisseite("Formular abgelaufen",
                                       "Dieses Formular ist abgelaufen oder kommt nicht von "
                                       "dieser Seite; nichts wurde gespeichert. Bitte die "
                                       "Seite neu laden und noch einmal abgeben."));
    // Copied first, because erasing the token invalidates gefunden.
    const int formularperiode = gefunden->Periode;
    // The token is spent even if the submission is refused below, so a form sent twice fails the
    // second time; the page sent back carries a new one while the hand-in is open.
    s->Marken.erase(gefunden);
    if (const std::optional<std::string> grund = stelle_.Geschlossen())
        return Teamseite(*s, {{nullptr, *grund}}, &a.Parameter, "", 409);
    // The game leader closed the period while the page was open.
    if (formularperiode != stelle_.Periode())
        return Teamseite(*s,
                         {{nullptr, "Dieses Formular galt der Periode " + std::to_string(formularperiode) +
                                        "; abgegeben wird jetzt für Periode " + std::to_string(stelle_.Periode()) +
                                        ". Bitte die Werte prüfen und noch einmal abgeben."}},
                         &a.Parameter, "", 409);

    std::vector<Texteingabe> eingaben;
    for (const auto& [name, wert] : a.Parameter)
        if (name != "marke") eingaben.push_back({name, wert});
    // The company comes from the session; a field naming another one would be just another input.
    const Abgabeantwort antwort = stelle_.Abgeben(s->Unternehmen, eingaben, a.Adresse);
    if (!antwort.Gespeichert) {
        std::vector<Feldfehler> fehler = antwort.Fehler;
        // An error without a field concerns the form as a whole.
        if (!antwort.Grund.empty()) fehler.push_back({nullptr, antwort.Grund});
        return Teamseite(*s, std::move(fehler), &a.Parameter, "", 422);
    }
    // Calling an empty std::function throws, so the callback stays optional.
    if (Eingegangen) Eingegangen(s->Unternehmen);
    return Teamseite(*s, {}, nullptr,
                     "Gespeichert um " + antwort.Zeit + " Uhr: Ihre Entscheidungen für Periode " +
                         std::to_string(stelle_.Periode()) +
                         " sind eingegangen. Bis die Spielleitung die Abgabe schließt, können Sie sie noch ändern "
                         "und erneut abgeben.",
                     200);
}

Seitenantwort Kursraum::Berichte(const Anfrage& a) {
    Sitzung* s = SitzungVon(a);
    if (!s) return Weiter("/");
    std::optional<std::string> pdf = stelle_.BerichtePdf(s->Unternehmen);
    if (!pdf) return Seite(404, Hinweisseite("Keine Berichte", "Für diese Periode gibt es noch keine Berichte."));
    Seitenantwort w;
    w.Typ = "application/pdf";
    w.Koerper = std::move(*pdf);
    w.Kopf.push_back(
        {"Content-Disposition", "attachment; filename=\"" + stelle_.BerichteDateiname(s->Unternehmen) + "\""});
    return w;
}
