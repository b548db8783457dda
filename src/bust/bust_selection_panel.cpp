/*
 * Builds the bust panel and carries each click through one path: a handler gathers the panel's
 * state with choices(), passes it to an operation of bust_project.h, and apply() puts the returned
 * outcome into effect. The decisions are taken by those operations; the code here only reads and
 * sets controls. BustPictureName is shared state: apply() stores the new name there and
 * ShowBustThumbnail() reads it back. The drawing steps are left to the window, which may be
 * absent, and then only the panel's own controls change.
 */
#include "bust/bust_selection_panel.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>

#include "bust/bust_state.h"
#include "canvas/trace_state.h"
#include "platform/events.h"
#include "platform/object_names.h"
#include "platform/paths.h"
#include "platform/widgets.h"

namespace talven {

namespace {

// The caption goes through fromUtf8 because the French captions hold accented letters. The 170 x
// 20 size suits a group 190 wide with one radio per row; other layouts must resize the result.
QRadioButton* radio(QWidget* parent, const char* name, const char* caption, int x, int y) {
  auto* r = named(new QRadioButton(QString::fromUtf8(caption), parent), name);
  r->setGeometry(x, y, 170, 20);
  return r;
}

QToolButton* button(QWidget* parent, const char* name, const char* caption, const char* hint, QRect at) {
  QToolButton* b = plat::namedButton(parent, name, hint, true);
  b->setText(QString::fromUtf8(caption));
  b->setGeometry(at);
  return b;
}

}  // namespace

BustSelectionPanel::BustSelectionPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("sPanel38"));
  setAutoFillBackground(true);
  setGeometry(DesignLeft, DesignTop, DesignWidth, DesignHeight);

  sLabel21 = named(new QLabel(QStringLiteral("Buste de base : Taille 38"), this), "sLabel21");
  sLabel21->setGeometry(136, 6, 280, 18);

  sGroupBox14 = named(new QGroupBox(QStringLiteral("Modele"), this), "sGroupBox14");
  sGroupBox14->setGeometry(8, 28, 190, 48);
  sRadioButton22 = radio(sGroupBox14, "sRadioButton22", "H", 8, 20);
  sRadioButton23 = radio(sGroupBox14, "sRadioButton23", "F", 64, 20);
  sRadioButton24 = radio(sGroupBox14, "sRadioButton24", "E", 120, 20);
  // These three share one row, so the default width of 170 would make them overlap. At 50 wide
  // they cover 8-58, 64-114 and 120-170.
  for (QRadioButton* r : {sRadioButton22, sRadioButton23, sRadioButton24}) r->resize(50, 20);
  sRadioButton23->setChecked(true);
  // With "H" and "E" disabled, "F" stays the only model the user can have.
  sRadioButton22->setEnabled(false);
  sRadioButton24->setEnabled(false);

  sGroupBox13 = named(new QGroupBox(QStringLiteral("Coté"), this), "sGroupBox13");
  sGroupBox13->setGeometry(8, 82, 190, 90);
  // No side is checked at construction, so side() returns None until a radio is chosen.
  sRadioButton19 = radio(sGroupBox13, "sRadioButton19", "Buste de devant", 8, 20);
  sRadioButton20 = radio(sGroupBox13, "sRadioButton20", "Buste de derrière", 8, 42);
  sRadioButton21 = radio(sGroupBox13, "sRadioButton21", "Buste de profil", 8, 64);
  // Other parts of the program open the back and profile busts.
  sRadioButton20->setEnabled(false);
  sRadioButton21->setEnabled(false);

  sGroupBox15 = named(new QGroupBox(QStringLiteral("Option"), this), "sGroupBox15");
  sGroupBox15->setGeometry(8, 178, 190, 68);
  sRadioButton25 = radio(sGroupBox15, "sRadioButton25", "Avec bras", 8, 20);
  sRadioButton26 = radio(sGroupBox15, "sRadioButton26", "Sans bras", 8, 42);
  sRadioButton25->setChecked(true);

  Image_ceapbooking = named(new plat::ImageView(this), "Image_ceapbooking");
  Image_ceapbooking->setToolTip(QStringLiteral("Cliquez pour Sélection"));
  Image_ceapbooking->setGeometry(214, 30, ThumbnailWidth, ThumbnailHeight);
  // The image gets the same 149 x 229 as the widget, so the canvas maps one to one onto the view.
  Image_ceapbooking->setImageSize(ThumbnailWidth, ThumbnailHeight);

  sSpeedButton58_mesures = button(this, "sSpeedButton58_mesures", "Modifier les mesures", "Modifier les mesures du buste",
                                  QRect(8, 254, 190, 24));
  sCheckBox_visuel = named(new QCheckBox(QStringLiteral("Visualisation du buste sélectionné"), this), "sCheckBox_visuel");
  sCheckBox_visuel->setGeometry(8, 284, 300, 20);
  sCheckBox_visuel->setChecked(true);
  sGroupBox17 = named(new QGroupBox(QStringLiteral("Option"), this), "sGroupBox17");
  sGroupBox17->setGeometry(8, 308, 300, 68);
  sRadioButton30_avec_tracer_base =
      radio(sGroupBox17, "sRadioButton30_avec_tracer_base", "Avec accès au tracé de base", 8, 20);
  sRadioButton31_sans_tracer = radio(sGroupBox17, "sRadioButton31_sans_tracer", "Tracé libre (une vue)", 8, 42);
  // These captions are longer than the side names, so the radios are widened to 280 inside their
  // group of 300.
  for (QRadioButton* r : {sRadioButton30_avec_tracer_base, sRadioButton31_sans_tracer}) r->resize(280, 20);
  sRadioButton30_avec_tracer_base->setChecked(true);
  sSpeedButton_rappel = button(this, "sSpeedButton_rappel", "Créer ou rappeler", "Créer ou rappeler le buste sélectionné",
                               QRect(8, 380, 130, 28));
  sSpeedButton_annule =
      button(this, "sSpeedButton_annule", "Retirer le buste", "Retirer le buste", QRect(146, 380, 130, 28));
  // There is no bust to remove yet; apply() changes this state when an outcome carries
  // removeEnabled.
  sSpeedButton_annule->setEnabled(false);
  sSpeedButton85 = button(this, "sSpeedButton85", "Fermer", "Fermer la fenêtre", QRect(284, 380, 130, 28));

  plat::onRadioClick(sRadioButton19, [this] { sRadioButton19Click(); });
  plat::onRadioClick(sRadioButton20, [this] { sRadioButton20Click(); });
  plat::onRadioClick(sRadioButton21, [this] { sRadioButton21Click(); });
  plat::onRadioClick(sRadioButton25, [this] { sRadioButton25Click(); });
  plat::onRadioClick(sRadioButton26, [this] { sRadioButton26Click(); });
  plat::onCheckClick(sCheckBox_visuel, [this] { sCheckBox_visuelClick(); });
  plat::onClick(sSpeedButton_rappel, [this] { sSpeedButton_rappelClick(); });
  plat::onClick(sSpeedButton_annule, [this] { sSpeedButton_annuleClick(); });
  plat::onClick(sSpeedButton85, [this] { sSpeedButton85Click(); });
  // Dragged by its background like every floating panel; a click without a
  // move ends the tool in use.
  plat::makeDraggable(this, PanelDrag, ClearToolMode);
  // An explicit hide keeps the panel closed when the parent window is shown; Qt would otherwise
  // show this child along with it.
  hide();
}

// The three radios share a parent and are auto-exclusive, so at most one test succeeds and their
// order does not matter.
BustSide BustSelectionPanel::side() const {
  if (sRadioButton19->isChecked()) return BustSide::Front;
  if (sRadioButton20->isChecked()) return BustSide::Back;
  if (sRadioButton21->isChecked()) return BustSide::Profile;
  return BustSide::None;
}

BustPanelChoices BustSelectionPanel::choices() const {
  BustPanelChoices c;
  c.side = side();
  c.withArms = sRadioButton25->isChecked();
  c.showSelected = sCheckBox_visuel->isChecked();
  // Without a window the choice counts as not free.
  c.freeTrace = window_ && window_->freeTraceChosen();
  return c;
}

void BustSelectionPanel::ShowBustThumbnail() {
  plat::Canvas& c = Image_ceapbooking->canvas();
  c.release();
  c.setFillColor(plat::clWhite);
  // A bare picture name of the bust pictures' folder; a missing or
  // unreadable picture leaves the thumbnail empty.
  const QString name = BustPictureName;
  // The shared name can also be the path of a tracing picture, hence the check before it is joined
  // to the folder. The test looks for "jpg" anywhere in the name, in either case; an empty name,
  // as given for no side, fails it.
  if (name.toLower().contains(QLatin1String("jpg")) && plat::isSafeName(name)) {
    const QString path = QDir(BustPictureFolder()).filePath(name);
    if (QFileInfo(path).isFile()) {
      QImageReader reader(path, "jpg");
      const QImage picture = reader.read();
      // The picture is stretched over the whole canvas without keeping its proportions, so files
      // of another ratio than 149 x 229 appear distorted.
      if (!picture.isNull()) c.stretchDraw(QRect(0, 0, c.width(), c.height()), picture);
    }
  }
  Image_ceapbooking->update();
}

// An unset optional leaves its control as it is. The tests ask whether a value is present, not
// whether it is true: withArms holding false still enters the block and checks "Sans bras".
void BustSelectionPanel::apply(const BustPanelOutcome& o) {
  if (o.withArms) {
    // Checking one radio unchecks the other, and both would emit toggled. Both are blocked so that
    // setting the outcome does not start another operation.
    const QSignalBlocker a(sRadioButton25), b(sRadioButton26);
    (*o.withArms ? sRadioButton25 : sRadioButton26)->setChecked(true);
  }
  if (o.removeEnabled) sSpeedButton_annule->setEnabled(*o.removeEnabled);
  if (o.createEnabled) sSpeedButton_rappel->setEnabled(*o.createEnabled);
  if (o.pictureName) {
    // The name must be stored first, since ShowBustThumbnail() reads it from there.
    BustPictureName = *o.pictureName;
    ShowBustThumbnail();
  }
  // The window runs its steps once the panel's controls and thumbnail are up to date, and before
  // the panel is shown or hidden.
  if (window_) window_->applyBustOutcome(o);
  if (o.showPanel) setVisible(*o.showPanel);
}

// The side is passed apart from choices() because a handler called from code does not check its
// radio, so choices().side may still hold the previous side.
void BustSelectionPanel::chooseSide(BustSide s) { apply(ChooseBustSide(s, choices())); }

void BustSelectionPanel::chooseArms(bool withArms) { apply(ChooseBustArms(withArms, choices())); }

void BustSelectionPanel::sRadioButton19Click() { chooseSide(BustSide::Front); }
void BustSelectionPanel::sRadioButton20Click() { chooseSide(BustSide::Back); }
void BustSelectionPanel::sRadioButton21Click() { chooseSide(BustSide::Profile); }
void BustSelectionPanel::sRadioButton25Click() { chooseArms(true); }
void BustSelectionPanel::sRadioButton26Click() { chooseArms(false); }

// Repeats the operation of the current side, as if its radio had been clicked again; with no side
// checked nothing runs.
void BustSelectionPanel::runCheckedSide() {
  switch (side()) {
    case BustSide::Front: sRadioButton19Click(); break;
    case BustSide::Back: sRadioButton20Click(); break;
    case BustSide::Profile: sRadioButton21Click(); break;
    case BustSide::None: break;
  }
}

void BustSelectionPanel::sCheckBox_visuelClick() {
  apply(ShowSelectedBustSwitched(sCheckBox_visuel->isChecked(), choices()));
}

void BustSelectionPanel::sSpeedButton_rappelClick() { apply(StartProjectOnBust(choices())); }

void BustSelectionPanel::sSpeedButton_annuleClick() { apply(RemoveBust()); }

// Closing only hides the panel: the choices stay checked and the bust is not removed.
void BustSelectionPanel::sSpeedButton85Click() { hide(); }

void BustSelectionPanel::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  raise();
}

}  // namespace talven
