// The project browser's controls: the four pages of PageControl15 (men,
// women, children, bases) with their scroll boxes, count and name labels,
// delete and refresh buttons, and the bar above them (the personal/model
// switch, the page buttons, the progress of a build and the thin bar that
// folds the right panel). The main window owns it and runs its handlers.
#pragma once

#include <QString>
#include <array>
#include <vector>

#include <QWidget>

class QCheckBox;
class QLabel;
class QProgressBar;
class QRadioButton;
class QScrollArea;
class QTabWidget;
class QToolButton;

namespace plat {
class ImageView;
}

namespace talven {

class BrowserPanel : public QWidget {
 public:
  // Fills `pages` (PageControl15) with the four pages; the panel itself is
  // the bar shown above them.
  BrowserPanel(QTabWidget* pages, QWidget* parent);

  struct Page {
    QWidget* sheet = nullptr;          // TabSheet18 .. TabSheet21
    QScrollArea* box = nullptr;        // ScrollBox1, ScrollBox3, ScrollBox2, ScrollBox4
    QWidget* content = nullptr;        // what the scroll box scrolls
    QLabel* count = nullptr;           // Label36, Label7, Label40, Label45
    QLabel* name = nullptr;            // Label38, Label34, Label42 (none for the bases)
    QToolButton* remove = nullptr;     // sSpeedButton80000, sSpeedButton58000, sSpeedButton79000
    QToolButton* refresh = nullptr;    // SpeedButton1308, SpeedButton1307, SpeedButton1305
    std::vector<plat::ImageView*> thumbs;  // in order of creation (addThumbnail)
  };
  // By BrowserPage (men, women, children, bases).
  std::array<Page, 4> pages;

  // The page shown by PageControl15 as a BrowserPage, -1 for none.
  int activePage() const;
  void setActivePage(int page);

  // Thumbnails of a page: a picture at (left, top) of the page's scroll box.
  plat::ImageView* addThumbnail(int page, int left, int top);
  // Takes every thumbnail off every page; each is freed once the event loop
  // runs again, so the one whose handler asked for this outlives it.
  void clearThumbnails();
  // The thumbnails of `page`, in order of creation.
  std::vector<plat::ImageView*> thumbnails(int page) const;

  // The wheel over the women's page: its vertical position moves by minus
  // the delta while that page is shown.
  void ScrollBox3MouseWheel(int delta);

  // The three delete buttons at once.
  void setDeleteEnabled(bool enabled);

  QTabWidget* PageControl15 = nullptr;
  QRadioButton* sRadioButton10 = nullptr;  // "Talven  personnel"
  QRadioButton* sRadioButton11 = nullptr;  // "Modèle"
  QCheckBox* CheckBox4 = nullptr;          // "Mannequin": recall with the mannequin
  QLabel* sLabel147 = nullptr;             // "Aperçu", before the page buttons
  QToolButton* SpeedButton400 = nullptr;   // men's page
  QToolButton* SpeedButton300 = nullptr;   // women's page
  QToolButton* SpeedButton200 = nullptr;   // children's page
  QToolButton* sSpeedButton14 = nullptr;   // folds or opens the right panel
  QProgressBar* ProgressBar4 = nullptr;
  QLabel* Label133 = nullptr;              // "Wait..."
};

}  // namespace talven
