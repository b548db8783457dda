// A fresh work folder and empty measurement state for each test, with the
// messages answered by a script.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstring>
#include <memory>
#include <ostream>

#include "canvas/figure_model.h"
#include "canvas/tool_starters.h"
#include "program/program_state.h"
#include "projects/workspace_state.h"
#include "texts/texts_state.h"
#include "measures/measure_table_state.h"
#include "program/state_reset.h"
#include "platform/cp1252.h"
#include "platform/messages.h"
#include "platform/paths.h"
#include "platform/records.h"
#include "testsupport/testsupport.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class MeasuresTest : public ::testing::Test {
 protected:
  void SetUp() override {
    using namespace talven;
    resetState();
    home = std::make_unique<testsupport::TempHome>();
    WorkspaceFolder = home->path() + QStringLiteral("/Documents/Vardelis");
    plat::makeFolder(WorkspaceFolder);
    plat::setCurrentFolder(WorkspaceFolder);
    messages = std::make_unique<plat::ScriptedMessageService>();
  }

  void TearDown() override {
    plat::setWriteFaultHook(nullptr);
    messages.reset();
    resetState();
    home.reset();
  }

  // Every subsystem's state back at its start values (the work folder is
  // set after it).
  static void resetState() { talven::ResetAllState(talven::StateReset::Start); }

  QString history() const { return talven::WorkspaceFolder + QStringLiteral("/Historique"); }
  QString historyFile(const QString& name) const { return history() + QLatin1Char('/') + name; }

  static void setTableName(const QString& name) { plat::putField(talven::MeasurementFileName, name); }
  static QString tableName() { return plat::getField(talven::MeasurementFileName); }

  // A row of the editor: calculation, name, then the ten sizes ("0" unless given).
  static talven::MeasureRowTextArray row(const char* calc, const char* name, const char* size34 = "0",
                                         const char* size52 = "0") {
    talven::MeasureRowTextArray texts;
    texts[0] = QString::fromUtf8(calc);
    texts[1] = QString::fromUtf8(name);
    for (int k = 2; k < 12; ++k) texts[k] = QStringLiteral("0");
    texts[2] = QString::fromUtf8(size34);
    texts[11] = QString::fromUtf8(size52);
    return texts;
  }

  // The zero-terminated text at `offset` of `bytes`.
  static QByteArray textAt(const QByteArray& bytes, int offset) {
    if (offset >= bytes.size()) return {};
    return QByteArray(bytes.constData() + offset);
  }

  std::unique_ptr<testsupport::TempHome> home;
  std::unique_ptr<plat::ScriptedMessageService> messages;
};
