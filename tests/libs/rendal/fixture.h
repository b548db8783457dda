// Helpers of the exchange-window tests: a work folder with a picture
// library made of listed entries, the record files, a fixed clock and
// scripted messages.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QStringList>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>

#include "libs/rendal/export_page.h"
#include "libs/rendal/form1.h"
#include "libs/rendal/import_page.h"
#include "libs/rendal/state.h"
#include "platform/clock.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "platform/widgets.h"
#include "testsupport/testsupport.h"

namespace rendal_test {

// Creates entries below `root`: a name ending in '/' is a folder, any other
// a small file.
inline void makeTree(const QString& root, const QStringList& entries) {
  for (const QString& e : entries) {
    if (e.endsWith('/')) {
      QDir(root).mkpath(e);
    } else {
      QDir(root).mkpath(QFileInfo(e).path());
      testsupport::writeAll(root + '/' + e, "x");
    }
  }
}

inline QByteArray int32Bytes(int v) {
  return QByteArray(reinterpret_cast<const char*>(&v), 4);
}

class WorkFolder : public ::testing::Test {
 protected:
  testsupport::TempHome home;
  plat::ScriptedMessageService messages;
  rendal::State s;

  void SetUp() override { setClock(2024, 3, 5, 14, 7); }
  void TearDown() override { plat::setFixedNow(QDateTime()); }

  static void setClock(int y, int mo, int d, int h, int mi) {
    plat::setFixedNow(QDateTime(QDate(y, mo, d), QTime(h, mi)));
  }
  QString path(const QString& rel) const { return home.file(rel); }
  void tree(const QStringList& entries) { makeTree(home.path(), entries); }

  void writeRequest(int mode, const QString& filePath = QString()) {
    rendal::TArchiveRequestRecord r{};
    r.StartMode = mode;
    plat::putField(r.FilePath, filePath);
    testsupport::writeAll(path("donnees.inf"), QByteArray(reinterpret_cast<const char*>(&r), sizeof r));
  }
  void writeLanguage(int language) {
    testsupport::writeAll(path("pstat7.000"), int32Bytes(language) + QByteArray(36, '\0'));
  }
  void writeHistory(const char* file, int language, const std::map<int, QString>& entries) {
    rendal::TArchiveHistory h{};
    h.LanguageIndex = language;
    for (const auto& [slot, p] : entries) plat::putField(h.ArchivePaths[slot], p);
    testsupport::writeAll(path(file), QByteArray(reinterpret_cast<const char*>(&h), sizeof h));
  }

  // The window over `s`, built in the work folder.
  std::unique_ptr<rendal::TForm1> open() {
    QDir::setCurrent(home.path());
    return std::make_unique<rendal::TForm1>(s);
  }

  QStringList shownTexts() const {
    QStringList out;
    for (const auto& m : messages.shown()) out.append(m.text);
    return out;
  }
};

inline QStringList itemsOf(const QComboBox* c) {
  QStringList out;
  for (int i = 0; i < c->count(); ++i) out.append(c->itemText(i));
  return out;
}

inline QStringList itemsOf(const QListWidget* l) {
  QStringList out;
  for (int i = 0; i < l->count(); ++i) out.append(l->item(i)->text());
  return out;
}

// Whether the arrows of a shown up-down lie side by side: the decreasing one
// pointing left, the increasing one pointing right on its right, on one row,
// each inside the control.
inline ::testing::AssertionResult arrowsSideBySide(const plat::UpDown* u) {
  const QString name = u->objectName();
  const auto* up = u->findChild<QToolButton*>(name + "_up");
  const auto* down = u->findChild<QToolButton*>(name + "_down");
  if (!up || !down) return ::testing::AssertionFailure() << "no arrows";
  const QRect upAt = up->geometry(), downAt = down->geometry();
  const auto text = [](const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
  };
  const auto pointing = [](const QToolButton* b) {
    switch (b->arrowType()) {
      case Qt::LeftArrow: return "left";
      case Qt::RightArrow: return "right";
      case Qt::UpArrow: return "up";
      case Qt::DownArrow: return "down";
      default: return "nowhere";
    }
  };
  if (up->arrowType() != Qt::RightArrow || down->arrowType() != Qt::LeftArrow)
    return ::testing::AssertionFailure() << "the increasing arrow points " << pointing(up) << ", the decreasing one "
                                         << pointing(down);
  if (upAt.left() <= downAt.right() || upAt.y() != downAt.y() || upAt.isEmpty() || downAt.isEmpty() ||
      !u->rect().contains(upAt) || !u->rect().contains(downAt))
    return ::testing::AssertionFailure() << "increasing at " << text(upAt) << ", decreasing at " << text(downAt)
                                         << " in " << text(u->rect());
  return ::testing::AssertionSuccess();
}

// Checks the arrows of every up-down of each page of `pages` as the shown
// window draws them, the page made the current one; their names, sorted.
inline QStringList checkEveryUpDownsArrows(QTabWidget* pages) {
  QStringList names;
  for (int i = 0; i < pages->count(); ++i) {
    pages->setCurrentIndex(i);
    QApplication::processEvents();
    for (const plat::UpDown* u : pages->widget(i)->findChildren<plat::UpDown*>()) {
      SCOPED_TRACE(u->objectName().toStdString());
      names.append(u->objectName());
      EXPECT_TRUE(u->isVisible());
      EXPECT_TRUE(arrowsSideBySide(u));
    }
  }
  names.sort();
  return names;
}

}  // namespace rendal_test
