/*
 * Builds the page of years and collections, and paints the rows of its collection list itself. The
 * constructor creates the controls and lays out the visible ones in a two-column grid; the hidden
 * fields and the floating rename panel stay outside it. When the list paints or measures a row,
 * its delegate passes the request to ListBox3DrawItem and ListBox3MeasureItem. The remaining
 * methods only refresh controls that already exist, from a name passed in or from the list's
 * current row. Cancelling a rename is the one click connected here.
 */
#include "projects/collections_panel.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QToolButton>

#include "platform/clock.h"
#include "platform/glyphs.h"
#include "platform/object_names.h"

namespace talven {

namespace {

// The window's image list: pictures of 16 x 16; the collection folder is
// its picture 36, drawn here (our own artwork).
constexpr int kImageListSize = 16;
// Width the collection list scrolls to.
constexpr int kCollectionScrollExtent = 240;

// Drawn on the first call and then shared. A QPixmap needs the running application object, so the
// picture cannot be a constant built before main.
const QPixmap& CollectionFolderPicture() {
  static const QPixmap picture = [] {
    QPixmap p(kImageListSize, kImageListSize);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setPen(QColor(128, 96, 0));
    painter.setBrush(QColor(240, 200, 80));
    painter.drawRect(1, 3, 6, 3);     // the tab
    // Painted after the tab, whose lower edge it covers. With a one-pixel pen a rectangle reaches
    // one pixel beyond its size, so this one spans 1 to 14 both ways and still fits in 16.
    painter.drawRect(1, 5, 13, 9);    // the folder
    painter.setPen(QColor(255, 230, 140));
    painter.drawLine(2, 6, 13, 6);    // its light edge
    return p;
  }();
  return picture;
}

// Hands the list's painting and item heights to the panel's handlers.
class CollectionItemDrawing : public QStyledItemDelegate {
 public:
  // The list is the delegate's parent and frees it, since setItemDelegate takes no ownership.
  // ListBox3 must therefore exist before the delegate is made.
  explicit CollectionItemDrawing(const CollectionsPanel* panel) : QStyledItemDelegate(panel->ListBox3), panel_(panel) {}
  // The base class is not called, so nothing of the standard drawing remains: whatever a row shows
  // has to be drawn by ListBox3DrawItem.
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    panel_->ListBox3DrawItem(*painter, index.row(), option.rect, option.state.testFlag(QStyle::State_Selected));
  }
  // The width is the same whatever the text, so the list scrolls sideways as soon as its view is
  // narrower than 240 pixels.
  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
    return {kCollectionScrollExtent, panel_->ListBox3MeasureItem()};
  }

 private:
  const CollectionsPanel* panel_;
};

}  // namespace

// Both ends are included: in 2007 the list is 2005, 2006, 2007. A clock set before 2005 gives an
// empty list.
QStringList WorkYearItems() {
  QStringList years;
  for (int y = 2005; y <= plat::currentYear(); ++y) years << QString::number(y);
  return years;
}

CollectionsPanel::CollectionsPanel(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("sPanel25"));
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(2, 2, 2, 2);
  // The row number moves on with the last widget of each row, through row++. A widget inserted in
  // between must respect that, or two would share a cell.
  int row = 0;
  Label82 = named(new QLabel(QStringLiteral("Année"), this), "Label82");
  grid->addWidget(Label82, row, 0);
  Label3 = named(new QLabel(this), "Label3");
  grid->addWidget(Label3, row++, 1);

  ComboBox7 = named(new QComboBox(this), "ComboBox7");
  ComboBox7->addItems(WorkYearItems());
  grid->addWidget(ComboBox7, row, 0);
  SpeedButton1 = named(new QToolButton(this), "SpeedButton1");
  SpeedButton1->setToolTip(QStringLiteral("Ouvrir le classeur sélectionné"));
  grid->addWidget(SpeedButton1, row++, 1);
  ComboBox6 = named(new QComboBox(this), "ComboBox6");
  ComboBox6->addItems(WorkYearItems());
  ComboBox6->setEnabled(false);
  ComboBox6->hide();
  Edit14 = named(new QLineEdit(this), "Edit14");
  Edit14->hide();

  // The heading of the list, placed by hand in its strip so that the
  // languages can set its left position.
  auto* heading = new QWidget(this);
  heading->setFixedHeight(18);
  Label30 = named(new QLabel(QStringLiteral("Classeurs"), heading), "Label30");
  Label30->move(50, 1);
  grid->addWidget(heading, row++, 0, 1, 2);
  ListBox3 = named(new QListWidget(this), "ListBox3");
  ListBox3->setItemDelegate(new CollectionItemDrawing(this));
  // Lets the list measure one row for all, which holds because ListBox3MeasureItem returns a
  // constant.
  ListBox3->setUniformItemSizes(true);
  grid->addWidget(ListBox3, row++, 0, 1, 2);
  ComboBox10 = named(new QComboBox(this), "ComboBox10");
  ComboBox10->hide();
  Edit1 = named(new QLineEdit(this), "Edit1");
  Edit1->hide();

  SpeedButton9 = named(new QToolButton(this), "SpeedButton9");
  SpeedButton9->setToolTip(QStringLiteral("Renommer"));
  // The rename and delete buttons start disabled and are set together by enableCollectionCommands.
  SpeedButton9->setEnabled(false);
  SpeedButton10 = named(new QToolButton(this), "SpeedButton10");
  SpeedButton10->setToolTip(QStringLiteral("Supprimer"));
  SpeedButton10->setEnabled(false);
  grid->addWidget(SpeedButton9, row, 0);
  grid->addWidget(SpeedButton10, row++, 1);

  Label54 = named(new QLabel(this), "Label54");
  Label74 = named(new QLabel(this), "Label74");
  Label76 = named(new QLabel(this), "Label76");
  // The chosen collection after its caption.
  Label73 = named(new QLabel(QStringLiteral("Classeur ->"), this), "Label73");
  grid->addWidget(Label73, row, 0);
  grid->addWidget(Label54, row++, 1);
  grid->addWidget(Label74, row++, 0, 1, 2);
  grid->addWidget(Label76, row++, 0, 1, 2);

  Label43 = named(new QLabel(QStringLiteral("Nouvelle classeur"), this), "Label43");
  grid->addWidget(Label43, row++, 0, 1, 2);
  Edit2 = named(new QLineEdit(this), "Edit2");
  Edit2->setMaxLength(30);
  Edit2->setToolTip(QStringLiteral("Nom de la collection (30 caractères maximum)"));
  grid->addWidget(Edit2, row++, 0, 1, 2);
  SpeedButton11 = named(new QToolButton(this), "SpeedButton11");
  SpeedButton11->setText(QStringLiteral("Créer"));
  SpeedButton11->setToolTip(
      QStringLiteral("Créer un nouveau classeur pour renger un ou plusieur projet de Talven"));
  SpeedButton35 = plat::namedButton(this, "SpeedButton35", "Recherche approfondie", true);
  // The panel is hidden at start: the style's picture is looked up when the
  // button is first painted.
  SpeedButton35->setIcon(
      plat::deferredIcon([] { return QApplication::style()->standardIcon(QStyle::SP_FileDialogContentsView); }));
  grid->addWidget(SpeedButton11, row, 0);
  grid->addWidget(SpeedButton35, row++, 1);
  // The row after the last one used takes all the spare height, which keeps the controls packed at
  // the top.
  grid->setRowStretch(row, 1);

  // The rename panel floats over the page.
  Panel5 = named(new QWidget(this), "Panel5");
  // A child widget paints no background by default, and the controls underneath would show
  // through.
  Panel5->setAutoFillBackground(true);
  auto* rename = new QGridLayout(Panel5);
  Label59 = named(new QLabel(QStringLiteral("Classeur->"), Panel5), "Label59");
  Label85 = named(new QLabel(Panel5), "Label85");
  Label58 = named(new QLabel(QStringLiteral("Nouveau nom "), Panel5), "Label58");
  Edit15 = named(new QLineEdit(Panel5), "Edit15");
  Edit15->setMaxLength(30);
  Edit15->setToolTip(QStringLiteral("30 caratères maximum"));
  SpeedButton36 = named(new QToolButton(Panel5), "SpeedButton36");
  SpeedButton36->setText(QStringLiteral("Renommer"));
  SpeedButton36->setToolTip(QStringLiteral("Sélection et sortie "));
  SpeedButton37 = named(new QToolButton(Panel5), "SpeedButton37");
  SpeedButton37->setText(QStringLiteral("Annuler"));
  SpeedButton37->setToolTip(QStringLiteral("Sortie sans sélection "));
  rename->addWidget(Label59, 0, 0);
  rename->addWidget(Label85, 0, 1);
  rename->addWidget(Label58, 1, 0);
  rename->addWidget(Edit15, 1, 1);
  rename->addWidget(SpeedButton36, 2, 0);
  rename->addWidget(SpeedButton37, 2, 1);
  Panel5->hide();
  // Cancel only hides the panel: the text typed in Edit15 stays there.
  connect(SpeedButton37, &QToolButton::clicked, Panel5, &QWidget::hide);
}

void CollectionsPanel::openRenamePanel(const QString& collection) {
  // Fixed place in this panel's own coordinates, as Panel5 belongs to no layout: 273 wide and 129
  // high from (24, 465).
  Panel5->setGeometry(24, 465, 273, 129);
  Label85->setText(collection);
  Panel5->show();
  // Puts it above its sibling controls, which it overlaps.
  Panel5->raise();
}

void CollectionsPanel::showChosenCollection(const QString& name) {
  Label54->setText(name);
  // A name of 30 characters, the most the name fields accept, stays on the left; from 31 on it is
  // aligned right.
  Label54->setAlignment(name.size() > 30 ? Qt::AlignRight : Qt::AlignLeft);
  // Only the tooltip is set here, not the text of Label74. It gives the whole name even where
  // Label54 is too narrow for it.
  Label74->setToolTip(name);
}

void CollectionsPanel::enableCollectionCommands() {
  // Row 0 has neither command, just as it gets no folder picture in ListBox3DrawItem. The row is
  // read at the time of the call, so the method must be called again after the selection changes.
  const bool other = ListBox3->currentRow() != 0;
  SpeedButton10->setEnabled(other);
  SpeedButton9->setEnabled(other);
}

// The 16 pixels of the picture plus 2, so 18 for each row.
int CollectionsPanel::ListBox3MeasureItem() const { return kImageListSize + 2; }

void CollectionsPanel::ListBox3DrawItem(QPainter& painter, int index, const QRect& rect, bool selected) const {
  const QPalette& pal = ListBox3->palette();
  // Comes first, as it covers the whole row and would wipe out the picture and the text.
  painter.fillRect(rect, pal.brush(selected ? QPalette::Highlight : QPalette::Base));
  if (index > 0) painter.drawPixmap(rect.topLeft(), CollectionFolderPicture());
  const QListWidgetItem* item = ListBox3->item(index);
  if (!item) return;
  const QFontMetrics metrics(ListBox3->font());
  // Centres the line of text, then the ascent is added because drawText at a point expects the
  // baseline. For a row at 36, 18 high, with a font 14 high and an ascent of 11, top is 38 and the
  // baseline 49.
  const int top = rect.top() + (rect.height() - metrics.height()) / 2;
  painter.setFont(ListBox3->font());
  painter.setPen(pal.color(selected ? QPalette::HighlightedText : QPalette::Text));
  // The text starts 24 pixels in, 8 after the picture, on row 0 too, so that the names line up.
  painter.drawText(QPoint(rect.left() + kImageListSize + 8, top + metrics.ascent()), item->text());
}

}  // namespace talven
