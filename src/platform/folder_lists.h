// A folder list and a file list bound together, as the windows expect of
// their folder browsers: the folder list shows the path of its folder from
// the root down and the sub-folders of that folder; a double click (or
// Enter) on a row enters the folder it stands for, and the bound file list
// follows with the files of that folder matching its mask. Both read the
// file system when their folder changes and when refreshed, nothing else;
// neither changes the process's current folder (a caller that needs the
// folder current makes it so). Names starting with '.' are not listed.
#pragma once

#include <QListWidget>
#include <QString>
#include <QStringList>

namespace plat {

class FileListBox;

class DirectoryListBox : public QListWidget {
  Q_OBJECT
 public:
  explicit DirectoryListBox(QWidget* parent = nullptr);

  // The folder shown (absolute, cleaned); empty until one is set.
  QString directory() const { return directory_; }
  // Shows `path` and moves the bound file list there. A path that is no
  // folder is refused (false) and the lists stay as they were. changed() is
  // emitted when the folder differs from the one shown.
  bool setDirectory(const QString& path);
  // Lists the folder shown again (its sub-folders may have changed).
  void refresh();

  // The file list that follows this list's folder (null: none). Binding
  // moves it to the folder shown at once.
  void setFileList(FileListBox* files);
  FileListBox* fileList() const { return files_; }

  // The folder that a row stands for; empty for a row out of range.
  QString rowPath(int row) const;
  // The depth of a row: 0 for the root, one more per level.
  int rowLevel(int row) const;
  // What a double click on a row does: enters its folder.
  void openRow(int row);

 signals:
  // The folder shown changed (by code or by the user).
  void changed();

 private:
  void fill();

  QString directory_;
  FileListBox* files_ = nullptr;
};

class FileListBox : public QListWidget {
  Q_OBJECT
 public:
  explicit FileListBox(QWidget* parent = nullptr);

  QString directory() const { return directory_; }
  // Lists the files of `path` that match the mask (a missing folder lists
  // nothing).
  void setDirectory(const QString& path);
  QString mask() const { return mask_; }
  // One or more wildcard masks separated by ';' ("*.kvr", "*.jpg;*.bmp"),
  // matched without regard to case; empty or "*.*" lists every file.
  void setMask(const QString& mask);
  // Lists the folder again.
  void refresh();

  // The names listed, in list order (sorted by name, case-insensitively).
  QStringList files() const;
  // The selected file's full path; empty when nothing is selected.
  QString fileName() const;
  // The selected row (-1: none); a row out of range selects nothing.
  int itemIndex() const { return currentRow(); }
  void setItemIndex(int row);

 signals:
  // The selection changed (by code or by the user).
  void changed();

 private:
  void fill();

  QString directory_;
  QString mask_ = QStringLiteral("*.*");
};

}  // namespace plat
