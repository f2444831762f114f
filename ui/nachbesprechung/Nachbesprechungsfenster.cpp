// The debrief window.
#include "Nachbesprechungsfenster.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

#include "Diagrammanzeige.h"
#include "NachbesprechungsfensterKennungen.h"
#include "Praesentation.h"
#include "Rangfolgeseite.h"
#include "druck/Diagrammbild.h"
#include "druck/Nachbesprechungsseiten.h"
#include "model/Meldungen.h"
#include "ui/drucken/QtOrdnerwahl.h"
#include "ui/gemeinsam/Steuerelemente.h"

namespace {

// Shows the course of a game up to a chosen period as charts and as a ranking, with a second game
// folder, the branch, drawn beside it on request. Oeffnen and the period box lead to Lesen, which
// replaces verlauf_ and then refreshes branch, chart and ranking from it. DiagrammVon builds the
// charts for both the window and the presentation. The exports write the state last read or shown,
// and failed results go through Melden.
QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

constexpr const char* Titel = "Nachbesprechung";

QPushButton* Knopf(const QString& text, int id, QWidget* eltern) {
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(Kennung(id));
    return k;
}

}  // namespace

Nachbesprechungsfenster::Nachbesprechungsfenster(Spiel& spiel, Meldungen& meldungen, QWidget* eltern)
    : QWidget(eltern, Qt::Window),
      spiel_(spiel),
      meldungen_(meldungen),
      periode_(new QSpinBox(this)),
      liste_(new QListWidget(this)),
      seiten_(new QTabWidget(this)),
      anzeige_(new Diagrammanzeige(this)),
      rangfolgeseite_(new Rangfolgeseite(this)),
      zweigWeg_(Knopf(QStringLiteral("Zweig &entfernen"), nachbesprechung::ZweigWeg, this)),
      zweigname_(new QLabel(this)) {
    Zweigdialog = std::make_unique<QtOrdnerwahl>();
    setWindowTitle(QStringLiteral("Nachbesprechung"));
    setObjectName(QStringLiteral("nachbesprechung"));
    periode_->setObjectName(Kennung(nachbesprechung::Periode));
    liste_->setObjectName(Kennung(nachbesprechung::Messgroessen));
    seiten_->setObjectName(Kennung(nachbesprechung::Seiten));
    anzeige_->setObjectName(Kennung(nachbesprechung::Diagramm));
    // Row i of the list is measure i of Messgroessen(). DiagrammVon takes the row as its index, so
    // sorting or filtering the list would show the wrong charts.
    for (const Messgroesse& m : Messgroessen()) liste_->addItem(Q(Spaltenkopf(m)));
    // As wide as its longest name ("Jahresüberschuss nach Steuern, kumuliert
    // (Mio. DM)"), which the window's division would cut; the game leader may
    // still narrow it.
    liste_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);

    auto* bis = new QLabel(QStringLiteral("bis &Periode:"), this);
    bis->setBuddy(periode_);
    QPushButton* praesentation = Knopf(QStringLiteral("&Präsentation"), nachbesprechung::Praesentation, this);
    QPushButton* pdf = Knopf(QStringLiteral("P&DF..."), nachbesprechung::Pdf, this);
    QPushButton* bild = Knopf(QStringLiteral("&Bild speichern..."), nachbesprechung::Bild, this);
    QPushButton* schliessen = Knopf(QStringLiteral("&Schließen"), nachbesprechung::Schliessen, this);
    QPushButton* zweig = Knopf(QStringLiteral("&Zweig daneben..."), nachbesprechung::Zweig, this);
    zweig->setToolTip(QStringLiteral("Eine Kopie des Spiels mit einer Änderung (\"Was wäre wenn...\") daneben zeigen"));
    zweigname_->setObjectName(Kennung(nachbesprechung::Zweigname));
    zweigname_->hide();
    // Stays off until ZweigLesenUndZeigen has read a branch.
    zweigWeg_->setEnabled(false);

    auto* kopf = new QHBoxLayout;
    kopf->addWidget(bis);
    kopf->addWidget(periode_);
    kopf->addStretch(1);
    kopf->addWidget(praesentation);
    kopf->addWidget(pdf);
    kopf->addWidget(bild);
    seiten_->addTab(anzeige_, QStringLiteral("Diagramm"));
    seiten_->addTab(rangfolgeseite_, QStringLiteral("Rangfolge"));
    auto* teilung = new QSplitter(this);
    teilung->addWidget(liste_);
    teilung->addWidget(seiten_);
    // Index 1 is the tabs: they take the extra width when the window grows.
    teilung->setStretchFactor(1, 1);
    auto* fuss = new QHBoxLayout;
    fuss->addWidget(zweig);
    fuss->addWidget(zweigWeg_);
    fuss->addWidget(zweigname_);
    fuss->addStretch(1);
    fuss->addWidget(schliessen);
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(kopf);
    spalte->addWidget(teilung, 1);
    spalte->addLayout(fuss);
    resize(1100, 700);

    // The row is -1 when none is current, and before the first Lesen there is no course to draw.
    // Rows set by the code arrive here too, as when the presentation moves on.
    connect(liste_, &QListWidget::currentRowChanged, this, [this](int i) {
        if (i >= 0 && verlauf_) anzeige_->Zeigen(DiagrammVon(i));
    });
    // A value equal to the period the course already ends at causes no new reading.
    connect(periode_, &QSpinBox::valueChanged, this, [this](int k) {
        if (verlauf_ && k != verlauf_->LetztePeriode()) Lesen(k);
    });
    connect(praesentation, &QPushButton::clicked, this, &Nachbesprechungsfenster::PraesentationBeginnen);
    connect(pdf, &QPushButton::clicked, this, &Nachbesprechungsfenster::PdfSpeichern);
    connect(bild, &QPushButton::clicked, this, &Nachbesprechungsfenster::BildSpeichern);
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
    connect(zweig, &QPushButton::clicked, this, &Nachbesprechungsfenster::ZweigWaehlen);
    connect(zweigWeg_, &QPushButton::clicked, this, &Nachbesprechungsfenster::ZweigEntfernen);
    connect(rangfolgeseite_, &Rangfolgeseite::Uebernehmen, this, &Nachbesprechungsfenster::GewichteUebernehmen);
    connect(rangfolgeseite_, &Rangfolgeseite::Vorgaben, this, &Nachbesprechungsfenster::VorgabenUebernehmen);
}

Nachbesprechungsfenster::~Nachbesprechungsfenster() = default;

bool Nachbesprechungsfenster::Oeffnen() {
    if (Erlaubnis e = DarfNachbesprechen(spiel_); !e) {
        meldungen_.Zeigen(e.Text, "Information", Symbol::Information);
        return false;
    }
    // No period is asked for; Lesen then sets the box to the one the course ends at.
    Lesen(std::nullopt);
    show();
    raise();
    activateWindow();
    return true;
}

void Nachbesprechungsfenster::Lesen(std::optional<int> bis) {
    verlauf_ = VerlaufLesen(spiel_, bis);
    // Without a course the controls keep their values, and actions such as PdfSpeichern and
    // ZweigWaehlen return at once.
    if (!verlauf_) return;
    // setRange can clamp the value, say from 5 to 3, and setValue can change it. Either would emit
    // valueChanged and could start another Lesen inside this one.
    const QSignalBlocker sperre(periode_);
    periode_->setRange(0, spiel_.LetzteBerechnetePeriode());
    periode_->setValue(verlauf_->LetztePeriode());
    // Picks the first measure at the first reading; later ones keep the user's row. The blocker
    // covers the period box alone, so this still reaches the list's handler.
    if (liste_->currentRow() < 0) liste_->setCurrentRow(0);
    // Must follow the new verlauf_, whose last period limits the branch. It also redraws the chart
    // when there is no branch, so Lesen needs no drawing of its own.
    ZweigLesenUndZeigen();
    RangfolgeZeigen();
}

void Nachbesprechungsfenster::ZweigLesenUndZeigen() {
    // Cleared first, so that a failed reading leaves no branch of an earlier period beside the new
    // course.
    zweig_.reset();
    if (zweigordner_) {
        // Read afresh with the game's periods: either may have changed.
        Wertergebnis<Verlauf> gelesen = ZweigLesen(spiel_, *zweigordner_, verlauf_->LetztePeriode(), "spindora");
        if (gelesen) {
            zweig_ = std::move(gelesen).Wert();
        } else {
            // The folder is forgotten, so the same failure is not reported again at the next
            // change of period.
            zweigordner_.reset();
            Melden(gelesen);
        }
    }
    zweigWeg_->setEnabled(zweig_.has_value());
    zweigname_->setVisible(zweig_.has_value());
    if (zweig_) zweigname_->setText(Q("Daneben gestrichelt: " + zweig_->Kurs().Kurs));
    // currentRow is -1 when nothing is selected; the maximum turns that into the first measure.
    if (verlauf_) anzeige_->Zeigen(DiagrammVon(std::max(liste_->currentRow(), 0)));
}

void Nachbesprechungsfenster::ZweigWaehlen() {
    if (!verlauf_) return;
    // The ending is joined to the text of the path, not added as a subfolder: for a game in
    // "spiele/kurs" the dialog is given "spiele/kurs-was-waere-wenn", a folder next to it.
    const std::optional<std::filesystem::path> ordner =
        Zweigdialog->Waehlen(this, spiel_.Ordner().string() + "-was-waere-wenn");
    if (!ordner) return;
    // Replaces the earlier choice before the new folder is read. If reading fails, the earlier
    // branch is gone as well.
    zweigordner_ = *ordner;
    ZweigLesenUndZeigen();
}

void Nachbesprechungsfenster::ZweigEntfernen() {
    // With no folder set, the common routine drops the branch, hides its name and redraws the
    // chart without it.
    zweigordner_.reset();
    ZweigLesenUndZeigen();
}

// Uses verlauf_ without a test, so callers check it first. The ranking and its note are kept in
// members because PdfSpeichern writes the same ones.
void Nachbesprechungsfenster::RangfolgeZeigen() {
    const GespeicherteGewichte g = spiel_.RangfolgeGewichte();
    hinweis_ = g.Hinweis;
    rangfolge_ = RangfolgeBerechnen(*verlauf_, verlauf_->LetztePeriode(), g.Gewichte);
    const Erlaubnis darf = spiel_.DarfGewichteSetzen();
    rangfolgeseite_->Zeigen(rangfolge_, hinweis_, static_cast<bool>(darf), darf.Text);
}

// Needs a course and a valid index from 0; neither is tested here. The branch is added under the
// name of its own course.
Diagramm Nachbesprechungsfenster::DiagrammVon(int i) const {
    const Messgroesse& m = Messgroessen()[static_cast<std::size_t>(i)];
    Diagramm d = DiagrammBauen(*verlauf_, m);
    if (zweig_) ZweigHinzufuegen(d, *zweig_, m, zweig_->Kurs().Kurs);
    return d;
}

void Nachbesprechungsfenster::PraesentationBeginnen() {
    if (!verlauf_) return;
    if (!vortrag_) {
        // Made at the first use and kept as a child of the window. It asks for each chart through
        // the function, so a later start shows the course and branch of that moment; the number of
        // charts is fixed here.
        vortrag_ = new Praesentation(
            static_cast<int>(Messgroessen().size()), [this](int i) { return DiagrammVon(i); }, this);
        // The list follows the presentation, so that the window shows where
        // it ended.
        connect(vortrag_, &Praesentation::Gewechselt, liste_, [this](int i) { liste_->setCurrentRow(i); });
    }
    vortrag_->Beginnen(std::max(liste_->currentRow(), 0));
}

void Nachbesprechungsfenster::Melden(const Ergebnis& e) {
    // A failure the game showed itself has nothing to add; a refusal is
    // shown in the window's frame, a file's failure with its own caption.
    if (e || e.SchonGemeldet) return;
    if (e.Titel.empty()) meldungen_.Zeigen(e.Text, Titel, Symbol::Information);
    else e.Zeigen(meldungen_);
}

void Nachbesprechungsfenster::PdfSpeichern() {
    if (!verlauf_) return;
    // A course named "A" gives "Nachbesprechung_A.pdf" in the game's folder.
    const std::filesystem::path vorschlag = spiel_.Ordner() / ("Nachbesprechung_" + verlauf_->Kurs().Kurs + ".pdf");
    const auto datei = Dateidialog->Waehlen(this, QStringLiteral("Nachbesprechung als PDF speichern"),
                                            QStringLiteral("PDF (*.pdf)"), vorschlag);
    if (!datei) return;
    Nachbesprechung n{*verlauf_, rangfolge_, hinweis_, {}};
    if (zweig_) {
        // Points into zweig_, which must stay unchanged until the writing is done.
        n.Zweig = &*zweig_;
        n.Zweigname = zweig_->Kurs().Kurs;
    }
    // The file dialog has asked before replacing a file.
    Melden(NachbesprechungSchreiben(*datei, n, true));
}

void Nachbesprechungsfenster::BildSpeichern() {
    // Refers to the chart held by the widget, so the picture has the measure, period and branch on
    // view.
    const Diagramm& d = anzeige_->Gezeigt();
    if (!d.Groesse) return;
    const std::filesystem::path vorschlag = spiel_.Ordner() / (std::string(d.Groesse->Name) + ".png");
    const auto datei = Dateidialog->Waehlen(this, QStringLiteral("Diagramm als Bild speichern"),
                                            QStringLiteral("PNG-Bild (*.png);;SVG-Grafik (*.svg)"), vorschlag);
    if (!datei) return;
    // The format comes from the file name, not from the filter picked in the dialog; a name that
    // yields none is refused before anything is written.
    const std::optional<Bildformat> format = BildformatVon(*datei);
    if (!format) {
        meldungen_.Zeigen("Ein Diagramm wird als PNG oder SVG gespeichert: der Dateiname endet auf .png oder .svg.",
                          Titel, Symbol::Information);
        return;
    }
    Melden(DiagrammbildSchreiben(*datei, d, *format, true));
}

// A refused set of weights is said; the ranking then shows the weights
// stored.
void Nachbesprechungsfenster::GewichteUebernehmen() {
    // The ranking is computed again whether or not the weights were accepted.
    Melden(spiel_.GewichteSetzen(rangfolgeseite_->Eingestellt()));
    if (verlauf_) RangfolgeZeigen();
}

void Nachbesprechungsfenster::VorgabenUebernehmen() {
    // Passes no weights instead of a set; RangfolgeZeigen then fetches those that apply and ranks
    // by them.
    Melden(spiel_.GewichteSetzen(std::nullopt));
    if (verlauf_) RangfolgeZeigen();
}
