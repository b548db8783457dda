/*
 * Builds the colour gradient picker and handles its commands. The window's constructor reads the
 * exchange record, sets the texts and prepares the pictures. Picking a base colour draws its
 * gradient and notes its index in the State that page and window share. SpeedButton2 copies that
 * index into the record, writes it and closes the window; SpeedButton1 closes without writing.
 */
#include "libs/lunesca/form12.h"

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>

#include "libs/kit/picture_box.h"
#include "libs/lunesca/color_grid.h"
#include "libs/lunesca/gradient.h"
#include "libs/lunesca/records.h"
#include "libs/lunesca/step_bar.h"
#include "libs/lunesca/texts.h"
#include "platform/events.h"
#include "platform/messages.h"

namespace lunesca {
namespace {

// Returning the widget's own type lets a control be created, placed and assigned in one
// expression.
template <class W>
W* named(W* widget, const char* name, int left, int top, int width, int height) {
  widget->setObjectName(QLatin1String(name));
  widget->setGeometry(left, top, width, height);
  return widget;
}

QLabel* legendLabel(QWidget* parent, const char* name, const QString& text, int left, int top) {
  auto* label = named(new QLabel(text, parent), name, left, top, 130, 16);
  QFont f(QStringLiteral("Times New Roman"));
  f.setBold(true);
  // A size in pixels keeps the text within the 16-pixel label whatever the screen's resolution in
  // dots per inch.
  f.setPixelSize(12);
  label->setFont(f);
  QPalette pal = label->palette();
  pal.setColor(QPalette::WindowText, QColor(128, 0, 0));
  label->setPalette(pal);
  return label;
}

}  // namespace

GradientPage::GradientPage(State& s, QWidget* parent) : QWidget(parent), st(s) {
  setObjectName(QStringLiteral("TabSheet1"));
  Bevel1 = named(new QFrame(this), "Bevel1", 6, 14, 212, 258);
  Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
  // Created after Bevel1 and set 2 pixels in from its corner, so it lies on top and leaves the
  // frame's edge visible.
  Image3 = named(new dialogkit::PictureBox(this), "Image3", 8, 16, kGradientWidth, kGradientHeight);
  Image7 = named(new dialogkit::PictureBox(this), "Image7", 232, 18, kLegendWidth, kLegendHeight);
  Label2 = legendLabel(this, "Label2", QStringLiteral("Couleurs d'arrivées"), 235, 3);
  Label1 = legendLabel(this, "Label1", QStringLiteral("Couleurs de départs"), 235, 238);
  ProgressBar1 = named(new StepBar(this), "ProgressBar1", 8, 277, 208, 10);
  // A starting range only; each pick sets the maximum to its own number of steps.
  ProgressBar1->setRange(0, 255);
  ProgressBar1->setValue(0);
  CColorGrid1 = named(new ColorGrid(this), "CColorGrid1", 8, 290, 208, 15);
  CColorGrid1->setColours(std::vector<QColor>(baseColours().begin(), baseColours().end()));
  CColorGrid1->setToolTip(QStringLiteral("Couleur de base"));
  SpeedButton2 = named(new QPushButton(QStringLiteral("Sélection et sortie"), this), "SpeedButton2", 232, 261, 113, 18);
  SpeedButton2->setToolTip(QStringLiteral("Sélection du nuancier en cours et retour"));
  SpeedButton1 = named(new QPushButton(QStringLiteral("Sortie"), this), "SpeedButton1", 232, 285, 113, 18);
  SpeedButton1->setToolTip(QStringLiteral("Sortie sans sélection"));
  // Push buttons in a QDialog are auto-default, so Enter could press one; this turns that off.
  for (QPushButton* b : {SpeedButton2, SpeedButton1}) b->setAutoDefault(false);

  connect(CColorGrid1, &ColorGrid::changed, this, [this] { CColorGrid1Change(); });
}

// Must run before the first pick, which hands Image3's picture to drawGradient.
void GradientPage::preparePictures() {
  Image3->setBlank(kGradientWidth, kGradientHeight);
  Image7->setPicture(drawLegend());
}

void GradientPage::CColorGrid1Change() {
  const int index = CColorGrid1->foregroundIndex();
  if (index < 0) return;
  // Going back to 0 first keeps the last gradient's value from exceeding a smaller new maximum.
  ProgressBar1->setValue(0);
  ProgressBar1->setMaximum(gradientSteps(index));
  // Only the pending choice changes here; the record keeps its former code until
  // SpeedButton2Click, so leaving by SpeedButton1 selects nothing.
  st.currentGradientCode = index;
  // The drawing blocks the window; the bar is repainted after every step.
  const Gradient g = drawGradient(index, Image3->picture(), [this](int done) {
    ProgressBar1->setValue(done);
    ProgressBar1->repaint();
  });
  // The result is also what the next pick passes to drawGradient.
  Image3->setPicture(g.picture);
}

TForm12::TForm12(State& s, QWidget* parent) : dialogkit::ModalWindow(parent), st(s) {
  setObjectName(QStringLiteral("TForm12"));
  setWindowTitle(QStringLiteral("Nuancier de couleurs"));
  // This window has a fixed size and never calls setDesign, so the base's own fitToScreen returns
  // at once for it.
  setFixedSize(394, 385);
  PageControl1 = named(new QTabWidget(this), "PageControl1", 8, 0, 369, 337);
  // Made without a parent; addTab hands it to the tab widget, which then owns it.
  TabSheet1 = new GradientPage(st);
  PageControl1->addTab(TabSheet1, QStringLiteral("Nuancier de Couleurs"));
  plat::onClick(TabSheet1->SpeedButton2, [this] { SpeedButton2Click(); });
  plat::onClick(TabSheet1->SpeedButton1, [this] { SpeedButton1Click(); });

  // Remembered once, so the record is written to the folder it was read from even if the current
  // folder changes while the window is open.
  workFolder_ = QDir::currentPath();
  readExchangeRecord(st, workFolder_);
  // Seeds the pending choice, so SpeedButton2 without a pick writes back the code the record
  // already had. It has to follow the read.
  st.currentGradientCode = st.record.GradientCode;
  applyTexts(st.record.LanguageIndex);
  TabSheet1->preparePictures();
}

TForm12::~TForm12() = default;

void TForm12::applyTexts(int language) {
  // The picker speaks French or English; Qt's texts follow what it shows.
  setQtTexts(language == 1 ? QStringLiteral("en") : QStringLiteral("fr"));
  // Another index, such as 2, calls neither and keeps the French texts set in the constructors, in
  // line with the "fr" chosen above.
  if (language == 0) TranslateToFrench();
  else if (language == 1) TranslateToEnglish();
}

namespace {
// Replaces constructor texts for languages 0 and 1, so a wording changed only in a constructor
// would not show for them.
void setTexts(TForm12& w, int language) {
  using namespace texts;
  w.setWindowTitle(text(kCaption, language));
  w.TabSheet1->SpeedButton2->setText(text(kSelect, language));
  w.TabSheet1->SpeedButton2->setToolTip(text(kSelectHint, language));
  w.TabSheet1->SpeedButton1->setText(text(kExit, language));
  w.TabSheet1->SpeedButton1->setToolTip(text(kExitHint, language));
  w.TabSheet1->CColorGrid1->setToolTip(text(kGridHint, language));
}
}  // namespace

void TForm12::TranslateToFrench() { setTexts(*this, 0); }
void TForm12::TranslateToEnglish() { setTexts(*this, 1); }

void TForm12::SpeedButton2Click() {
  st.record.GradientCode = st.currentGradientCode;
  QString error;
  if (!writeExchangeRecord(st, workFolder_, &error)) {
    const int language = st.record.LanguageIndex;
    plat::inform(texts::text(texts::kNotWrittenTitle, language),
                 texts::text(texts::kNotWritten, language)
                     .arg(QDir::toNativeSeparators(workFolder_ + QStringLiteral("/donnees.inf")), error),
                 plat::Icon::Warning);
    // After a failed write the window stays open: the user can try again or leave with
    // SpeedButton1.
    return;
  }
  closeWindow();
}

void TForm12::SpeedButton1Click() { closeWindow(); }

}  // namespace lunesca
