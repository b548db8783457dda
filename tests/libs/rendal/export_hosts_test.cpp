// The export page as a host uses it: the library loaded into a plain C
// program, its window operated by the scripted driver, the archive built,
// created and handed to a stand-in sending program.
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include "export_fixture.h"
#include "hosts_fixture.h"
#include "libs/zip/zipreader.h"

namespace {

TEST(ExportHosts, AGivenFileBecomesAnArchiveThatIsSent) {
  QTemporaryDir work, scratch;
  const QString year = QStringLiteral("2024");
  for (const char* name : {"photo_01.jpg", "photo_02.jpg"})
    rendal_test::writePicture(work.filePath(QStringLiteral("Images/") + name), "jpg");
  const QString stub = work.filePath("tarvosk");
  testsupport::writeAll(stub, "#!/bin/sh\nprintf '%s\\n' \"$@\" > sent.tmp\nmv sent.tmp sent.txt\n");
  QFile::setPermissions(stub, QFile::permissions(stub) | QFileDevice::ExeOwner);

  // "Tout" and every item under the generated name, each button once the
  // timer has enabled it; then creation, sending and the way out.
  const rendal_test::HostRun host = rendal_test::runHost(
      TALVEN_CHOST,
      {"--lib", TALVEN_RENDAL_LIB, "--work", work.path(), "--driver", TALVEN_TEST_DRIVER, "--lang", "0", "--mode", "4",
       "--file", "photo_01.jpg"},
      "dump:Edit1;click:CheckBox2;wait:700;click:SpeedButton5;wait:700;click:SpeedButton6;wait:700;dump:Label4;"
      "click:SpeedButton24;click:Sortie1",
      scratch.filePath("driver.log"), "2024-03-05T14:07:00", 20000);
  ASSERT_TRUE(host.finished);
  EXPECT_EQ(host.exitCode, 0) << host.err.toStdString();
  const QStringList& log = host.log;
  ASSERT_GE(log.size(), 2);
  EXPECT_EQ(log[0], "Edit1=2024_3_5_14_7");
  EXPECT_TRUE(log[1].startsWith("Label4=2024_3_5_14_7.zip [ ")) << log[1].toStdString();

  const QString zip = work.filePath("Archives_E/" + year + "/2024_3_5_14_7.zip");
  std::vector<zipio::EntryInfo> entries;
  ASSERT_TRUE(zipio::listArchive(zip, &entries));
  QStringList names;
  for (const auto& e : entries) names.append(e.name);
  names.sort();
  EXPECT_EQ(names, QStringList({"photo_01.jpg", "photo_02.jpg"}));

  rendal::TArchiveRequestRecord r{};
  const QByteArray request = testsupport::readAll(work.filePath("donnees.inf"));
  ASSERT_EQ(request.size(), qsizetype(sizeof r));
  memcpy(&r, request.constData(), sizeof r);
  EXPECT_EQ(plat::getField(r.FilePath), "2024_3_5_14_7.zip");

  QElapsedTimer clock;
  clock.start();
  while (!QFile::exists(work.filePath("sent.txt")) && clock.elapsed() < 10000) QThread::msleep(20);
  EXPECT_EQ(testsupport::readAll(work.filePath("sent.txt")), "2024_3_5_14_7.zip\n");
}

}  // namespace
