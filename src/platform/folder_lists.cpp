/*
 * Lists a folder's place in the tree in one widget and that folder's files in another, and keeps
 * the two in step. Opening a row, by double click or Enter, goes through openRow to setDirectory,
 * which stores the cleaned absolute path, rebuilds the rows, moves the bound file list and only
 * then emits changed(). Each row carries its full path and depth as item data, which the indent
 * delegate and the row accessors read back. Both fill() methods rebuild their list from scratch
 * with signals blocked.
 */
#include "platform/folder_lists.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStyle>
#include <QStyledItemDelegate>

#include "platform/paths.h"

namespace plat {
namespace {

constexpr int kPathRole = Qt::UserRole;
constexpr int kLevelRole = Qt::UserRole + 1;
constexpr int kIndentPerLevel = 12;

// Rows of the folder list stand one step to the right per level.
class IndentDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem shifted(option);
    // Only the left edge moves, so the row still ends at the right edge of the list: a level 3 row
    // starts 36 pixels in.
    shifted.rect.adjust(index.data(kLevelRole).toInt() * kIndentPerLevel, 0, 0, 0);
    QStyledItemDelegate::paint(painter, shifted, index);
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // The same shift as in paint(): without it the width asked for would be too small by the
    // indent and deep names could be cut off.
    size.rwidth() += index.data(kLevelRole).toInt() * kIndentPerLevel;
    return size;
  }
};

// Gives a folder one spelling, so that setDirectory can compare paths as strings:
// "/srv/data/../data/" becomes "/srv/data". Symbolic links are not resolved.
QString absoluteFolder(const QString& path) {
  return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// `folder` + "/" + `name`, the root included.
QString childPath(const QString& folder, const QString& name) {
  return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

bool isListed(const QString& name) { return !name.startsWith(QLatin1Char('.')); }

// Enter on a row does what a double click does.
class EnterOpensRow : public QObject {
 public:
  // The list is the filter's parent and deletes it, so list_ stays valid as long as the filter
  // lives.
  explicit EnterOpensRow(DirectoryListBox* list) : QObject(list), list_(list) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      // With no current row the key is passed on; otherwise it is consumed here, so the list does
      // not also act on it.
      if ((key == Qt::Key_Return || key == Qt::Key_Enter) && list_->currentRow() >= 0) {
        list_->openRow(list_->currentRow());
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  DirectoryListBox* list_;
};

}  // namespace

// --- Folder list -------------------------------------------------------------

DirectoryListBox::DirectoryListBox(QWidget* parent) : QListWidget(parent) {
  setItemDelegate(new IndentDelegate(this));
  setSelectionMode(QAbstractItemView::SingleSelection);
  installEventFilter(new EnterOpensRow(this));
  connect(this, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) { openRow(row(item)); });
}

// Setting the folder already shown still reads it again, but emits nothing. The file list moves
// before changed() is emitted, so a slot sees both lists on the new folder.
bool DirectoryListBox::setDirectory(const QString& path) {
  if (path.isEmpty() || !QFileInfo(path).isDir()) return false;
  const QString folder = absoluteFolder(path);
  const bool differs = folder != directory_;
  directory_ = folder;
  fill();
  if (files_) files_->setDirectory(directory_);
  if (differs) emit changed();
  return true;
}

void DirectoryListBox::refresh() {
  if (directory_.isEmpty()) return;
  fill();
  if (files_) files_->refresh();
}

// The file list is neither owned nor watched: bind null before destroying it if this list stays in
// use.
void DirectoryListBox::setFileList(FileListBox* files) {
  files_ = files;
  if (files_ && !directory_.isEmpty()) files_->setDirectory(directory_);
}

QString DirectoryListBox::rowPath(int row) const {
  const QListWidgetItem* it = item(row);
  return it ? it->data(kPathRole).toString() : QString();
}

int DirectoryListBox::rowLevel(int row) const {
  const QListWidgetItem* it = item(row);
  return it ? it->data(kLevelRole).toInt() : 0;
}

void DirectoryListBox::openRow(int row) {
  // A copy of the path is needed, as setDirectory clears the items that hold it.
  const QString path = rowPath(row);
  if (!path.isEmpty()) setDirectory(path);
}

// For "/srv/data" the rows are "/" at level 0, "srv" at 1, "data" at 2, then its sub-folders at 3.
// For "/" the split gives no parts, and the sub-folders stand at level 1.
void DirectoryListBox::fill() {
  const QSignalBlocker quiet(this);
  clear();
  const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
  const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
  auto add = [this](const QString& text, const QString& path, int level, const QIcon& icon) {
    auto* it = new QListWidgetItem(icon, text, this);
    it->setData(kPathRole, path);
    it->setData(kLevelRole, level);
    it->setToolTip(path);
  };
  // The path from the root down to the folder, then its sub-folders.
  QString path = QStringLiteral("/");
  add(path, path, 0, open);
  int level = 0;
  for (const QString& part : directory_.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
    path = childPath(path, part);
    add(part, path, ++level, open);
  }
  // Must run before the sub-folders are added: the last row is still the folder shown.
  setCurrentRow(count() - 1);
  for (const QString& sub : listFolders(directory_))
    if (isListed(sub)) add(sub, childPath(directory_, sub), level + 1, closed);
}

// --- File list ---------------------------------------------------------------

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  connect(this, &QListWidget::currentRowChanged, this, [this] { emit changed(); });
}

void FileListBox::setDirectory(const QString& path) {
  directory_ = path.isEmpty() ? QString() : absoluteFolder(path);
  fill();
}

void FileListBox::setMask(const QString& mask) {
  mask_ = mask;
  fill();
}

void FileListBox::refresh() { fill(); }

QStringList FileListBox::files() const {
  QStringList names;
  names.reserve(count());
  for (int i = 0; i < count(); ++i) names << item(i)->text();
  return names;
}

QString FileListBox::fileName() const {
  const QListWidgetItem* it = currentItem();
  // The rows hold bare names, so the full path is put together from directory_ on each call.
  return it && currentRow() >= 0 ? childPath(directory_, it->text()) : QString();
}

void FileListBox::setItemIndex(int row) { setCurrentRow(row >= 0 && row < count() ? row : -1); }

void FileListBox::fill() {
  // Rebuilding drops the selection. It is noted first, so that changed() is emitted once if a file
  // was selected and not at all otherwise.
  const bool hadSelection = currentRow() >= 0;
  {
    // The inner block ends the blocking before changed() is emitted; in the same scope the signal
    // would be swallowed.
    const QSignalBlocker quiet(this);
    clear();
    if (!directory_.isEmpty()) {
      const QIcon icon = style()->standardIcon(QStyle::SP_FileIcon);
      for (const QString& name : listFiles(directory_, mask_))
        if (isListed(name)) new QListWidgetItem(icon, name, this);
    }
    setCurrentRow(-1);
  }
  if (hadSelection) emit changed();
}

}  // namespace plat
