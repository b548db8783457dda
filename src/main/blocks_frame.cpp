// The main window's side of the base figures: the controls the generators
// and the surface fill read, the figure's store per view and its reset.
#include <QComboBox>
#include <QLineEdit>
#include <QObject>

#include "blocks/blocks_service.h"
#include "blocks/view_figures.h"
#include "canvas/figure_model.h"
#include "main/form1.h"
#include "platform/colors.h"
#include "platform/widgets.h"

namespace talven {

namespace {

class BaseFigureAdapter final : public QObject, public BaseFigureWindow {
 public:
  explicit BaseFigureAdapter(TForm1& f) : QObject(&f), f_(f) { setBaseFigureWindow(this); }
  ~BaseFigureAdapter() override { setBaseFigureWindow(nullptr); }

  BaseFigureInput baseFigureInput() const override {
    BaseFigureInput in;
    in.type = garmentType();
    in.zoom = f_.zoom();
    in.pixelsPerCm = PixelsPerCm;
    in.bustImageWidth = bustWidth();
    in.kneeHeight = text("sEdit18_hauteur_genoux_pantalon");
    in.ankleHeight = text("sEdit17_taille_chevile_pantalon");
    in.hip = text("tour_hanche1");
    in.hemRound = text("contour_bas11");
    in.hemRoundEase = text("contour_bas111");
    in.waist = text("tour_taille1111");
    in.neckHeight = text("sEdit12_hauteur_colle");
    return in;
  }
  SurfaceFillInput surfaceFillInput() const override {
    SurfaceFillInput in;
    in.type = garmentType();
    in.zoom = f_.zoom();
    in.bustImageWidth = bustWidth();
    in.withArm = f_.controls().isChecked("sCheckBox14");
    // The fill colours of the bust; until their boxes are on the settings
    // tab, the colours the window design starts with.
    in.upperColour = colour("sColorBox2_corp_aut", plat::clGradientActiveCaption);
    in.lowerColour = colour("sColorBox3_corp_bas", plat::clSkyBlue);
    in.armColour = colour("sColorBox4_bras", plat::clInactiveCaption);
    in.armCircumference = text("tour_bras111");
    in.armLength = text("longueur_bras111");
    return in;
  }
  plat::Canvas& drawing() override { return f_.Image1->canvas(); }
  void redrawFigure() override { f_.RepaintFigure(); }
  void drawingChanged() override { f_.Image1->update(); }
  void showOpenOutline(const QString& text) override { f_.setInfo(text, OpenOutlineColour); }

 private:
  int garmentType() const {
    auto* box = f_.controls().get<QComboBox>("sComboBox13_selection_type");
    return box ? box->currentIndex() : 0;
  }
  int bustWidth() const { return f_.Image2->canvas().width(); }
  QString text(const char* name) const {
    auto* edit = f_.controls().get<QLineEdit>(name);
    return edit ? edit->text() : QString();
  }
  plat::TColor colour(const char* name, plat::TColor design) const {
    auto* box = f_.controls().get<plat::ColorCombo>(name);
    const plat::TColor c = box ? box->selectedColor() : design;
    return plat::resolveColor(c == plat::clNone ? design : c);
  }

  TForm1& f_;
};

}  // namespace

void TForm1::bindBaseFigures() { new BaseFigureAdapter(*this); }

void TForm1::LoadFigureFromActiveView() { talven::LoadFigureFromActiveView(); }

void TForm1::ResetBustBaseArrays() {
  sPanel7->hide();
  ResetBustBaseArrayState();
  Image1->setCursor(Qt::PointingHandCursor);
  controls().setEnabled("sSpeedButton66", false);
  controls().setEnabled("sSpeedButton26", true);
  Image1->canvas().clear(plat::clWhite);
  Image1->update();
  sPanel7->hide();
}

}  // namespace talven
