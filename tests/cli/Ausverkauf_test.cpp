// Sell-outs played through the command line: a sell-out after an output of two
// metres keeps the balance sheet balanced, and a sell-out followed by a period
// without production shows no negative sales or stock.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "CliAufruf.h"
#include "JsonLeser.h"
#include "support/TempOrdner.h"

namespace {

void Erfolgreich(const CliErgebnis& e, const std::string& schritt) {
    EXPECT_EQ(e.Status, 0) << schritt << "\nstderr: " << e.Fehler;
    // The balance warning is the one message a computation can give.
    EXPECT_EQ(e.Fehler, "") << schritt;
}

JsonWert Firma1(const std::filesystem::path& ordner) {
    const CliErgebnis d = Cli(ordner, {"dump"});
    EXPECT_EQ(d.Status, 0) << d.Fehler;
    return JsonLeser::Lesen(d.Aus)["Unternehmen"][0];
}

// The stock report shows a negative residue as "-0,00" or "-0,000".
void LagerberichtOhneMinusNull(const std::filesystem::path& ordner) {
    const CliErgebnis bericht = Cli(ordner, {"report", "lager"});
    ASSERT_EQ(bericht.Status, 0) << bericht.Fehler;
    EXPECT_EQ(bericht.Aus.find("-0,0"), std::string::npos) << bericht.Aus;
}

void Ausgeglichen(const JsonWert& u) {
    EXPECT_NEAR(u["Bilanzsumme"].AlsFloat(), double(u["Eigenkapital"].AlsFloat()) + u["Fremdkapital"].AlsFloat(),
                0.009);
}

}  // namespace

TEST(Ausverkauf, NachZweiMeternFertigungBleibtDieBilanzAusgeglichen) {
    // The whole period's production cost on 2 m: about 3.2 million DM/m. The
    // company sells those 2 m and its opening stock; their float sum is not
    // exact, and the residue must not carry the 0.01 MDM that set off the
    // balance warning.
    TempOrdner sim;
    Erfolgreich(Cli(sim.Pfad(), {"new", "--companies", "1"}), "new");
    Erfolgreich(Cli(sim.Pfad(), {"set", "--company", "1", "Menge=0.000002"}), "set");
    Erfolgreich(Cli(sim.Pfad(), {"compute"}), "compute");
    const JsonWert u = Firma1(sim.Pfad());
    EXPECT_EQ(u["Fertigungsmenge"].AlsFloat(), 2e-6f);
    EXPECT_GT(u["HerstellkostenZugang"].AlsFloat(), 3e6f);
    EXPECT_EQ(u["Absatz"].AlsFloat(), static_cast<float>(double(2e-6f) + double(u["FertigprodukteAnfang"].AlsFloat())));
    EXPECT_EQ(u["Vorraete"].Inhalt, "0");
    EXPECT_EQ(u["BilanzVorraete"].Inhalt, "0");
    // Everything left the stock: the stock change is minus the opening value.
    const double anfangswert = double(u["HerstellkostenAnfang"].AlsFloat()) * u["FertigprodukteAnfang"].AlsFloat();
    EXPECT_EQ(u["Bestandsveraenderungen"].AlsFloat(), -static_cast<float>(anfangswert));
    Ausgeglichen(u);
    LagerberichtOhneMinusNull(sim.Pfad());
}

TEST(Ausverkauf, DanachOhneFertigungKeinNegativerAbsatz) {
    TempOrdner sim;
    Erfolgreich(Cli(sim.Pfad(), {"new", "--companies", "1"}), "new");
    Erfolgreich(Cli(sim.Pfad(), {"set", "--company", "1", "Menge=0.1"}), "set");
    Erfolgreich(Cli(sim.Pfad(), {"compute"}), "compute");
    {
        SCOPED_TRACE("Periode 1");
        const JsonWert u = Firma1(sim.Pfad());
        // 0.1 + 0.4999833 is held 2.2e-8 above the exact sum.
        EXPECT_EQ(u["Absatz"].AlsFloat(),
                  static_cast<float>(double(0.1f) + double(u["FertigprodukteAnfang"].AlsFloat())));
        EXPECT_EQ(u["Vorraete"].Inhalt, "0");
        Ausgeglichen(u);
        LagerberichtOhneMinusNull(sim.Pfad());
    }
    Erfolgreich(Cli(sim.Pfad(), {"close"}), "close");
    Erfolgreich(Cli(sim.Pfad(), {"set", "--company", "1", "Menge=0"}), "set");
    Erfolgreich(Cli(sim.Pfad(), {"compute"}), "compute");
    SCOPED_TRACE("Periode 2");
    const JsonWert u = Firma1(sim.Pfad());
    // Nothing produced and nothing in stock: nothing sold, no share.
    for (const char* feld : {"FertigprodukteAnfang", "Absatz", "FertigprodukteAbgang", "Vorraete", "Umsatzerloese",
                             "MarktanteilMenge", "MarktanteilWert"})
        EXPECT_EQ(u[feld].Inhalt, "0") << feld;
    Ausgeglichen(u);
    LagerberichtOhneMinusNull(sim.Pfad());
}
