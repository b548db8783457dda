// Helpers of the collection-window tests: a work folder with a picture
// library, a fixed clock, scripted messages and recorded program starts.
#pragma once

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "libs/exchange/state.h"
#include "libs/rendal/export_fixture.h"
#include "libs/rendalox/export_page.h"
#include "libs/rendalox/form1.h"
#include "libs/rendalox/import_page.h"
#include "libs/zip/zipreader.h"
#include "platform/shell.h"

namespace rendalox_test {

using rendal_test::entryNames;
using rendal_test::itemsOf;

// The entries of `zip` unpacked into `folder`: name -> bytes.
inline std::map<QString, QByteArray> unpacked(const QString& zip, const QString& folder) {
  zipio::extractAll(zip, folder);
  std::map<QString, QByteArray> out;
  for (const QString& name : QDir(folder).entryList(QDir::Files)) out[name] = testsupport::readAll(folder + '/' + name);
  return out;
}

class CollectionWindow : public rendal_test::WorkFolder {
 protected:
  exchange::State cs;
  std::vector<plat::ShellCall> calls;

  void SetUp() override {
    WorkFolder::SetUp();
    plat::setShellRecorder(&calls);
  }
  void TearDown() override {
    plat::setShellRecorder(nullptr);
    WorkFolder::TearDown();
  }

  // The window over `cs`, built in the work folder, with its first page show.
  std::unique_ptr<rendalox::TForm1> openWindow() {
    QDir::setCurrent(home.path());
    auto w = std::make_unique<rendalox::TForm1>(cs);
    w->TabSheet1Show();
    return w;
  }

  QStringList titles() const {
    QStringList out;
    for (const auto& m : messages.shown()) out.append(m.title);
    return out;
  }
};

}  // namespace rendalox_test
