// The framing window "Fenêtre de Cadrage de l'image de transfert": the
// overlay "copy.bmp" fixed at the top-left corner of the picture area, the
// canvas "temp.bmp" moved under it by dragging or by the move controls,
// replaced with "Open", written back by "OK".
#pragma once

#include <QString>

#include "libs/framing/framing.h"
#include "libs/framing/panels.h"
#include "libs/framing/variant.h"
#include "libs/kit/modal_window.h"

class QScrollArea;
class QTimer;

namespace framing {

class TForm5 : public dialogkit::ModalWindow {
  Q_OBJECT
 public:
  // Builds the window for `v` over the pictures of the current folder.
  explicit TForm5(const Variant& v, QWidget* parent = nullptr);
  ~TForm5() override;

  const Variant& variant;
  Framing pictures;

  QScrollArea* ScrollBox = nullptr;  // the content, scrolled when the screen is smaller
  QWidget* Content = nullptr;
  ControlPanel* Panel1 = nullptr;
  PictureArea* Panel2 = nullptr;
  QTimer* Timer1 = nullptr;  // 100 ms, one shot: shows the overlay after a change

  // Handlers.
  void Timer1Timer();
  void Image2MouseDown(Qt::MouseButton button, int x, int y);
  void Image2MouseMove(Qt::MouseButtons buttons, int x, int y);
  void Image2MouseUp(Qt::MouseButton button, int x, int y);
  void SpeedButton1Click();  // "OK"
  void SpeedButton2Click();  // "Annul"
  void SpeedButton3Click();  // "Retour"
  void SpeedButton4Click();  // "Open"
  // Either move control changed: the picture goes to (Delta X, Delta Y).
  void DeltasChange();

  // The filter of OpenPictureDialog1, as the window library writes it.
  static const char* const kOpenPictureFilter;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildDesign();
  void showPictures();
  void leave();
  bool leaving_ = false;
};

// Shows the window modally for one call of the library's export.
void runFramingWindow(const Variant& v);

}  // namespace framing
