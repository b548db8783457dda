// The real program started as a process on an empty home: it must start,
// become idle, exit normally and leave its folders and records.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

#include "platform/clock.h"
#include "testsupport/testsupport.h"

// Starts the built program in a temporary home, waits for it to end by itself, then checks the
// folders and record files it left there. It is skipped when the program has not been built.
TEST(ProgramProcess, StartsOnAnEmptyHomeAndExitsNormally) {
  const QString program = QCoreApplication::applicationDirPath() + "/../bin/Talven2022";
  if (!QFile::exists(program)) GTEST_SKIP() << "program not built";
  testsupport::TempHome home;
  QProcess p;
  auto env = QProcessEnvironment::systemEnvironment();
  // Both variables point to the temporary home, so the run does not depend on the user's own
  // files.
  env.insert("HOMEPATH", home.path());
  env.insert("HOME", home.path());
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("TALVEN_QUIT_WHEN_IDLE", "1");
  p.setProcessEnvironment(env);
  p.setWorkingDirectory(home.path());
  p.start(program, {});
  // A program that never becomes idle fails here after 30 seconds.
  ASSERT_TRUE(p.waitForFinished(30000));
  EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(p.exitCode(), 0);

  const QString year = QString::number(QDate::currentDate().year());
  for (const QString& f : {QStringLiteral("Buste_personnel"), QStringLiteral("Images"), "Talven/" + year,
                           QStringLiteral("Modele_talven"), QStringLiteral("Dessin_Talven"),
                           QStringLiteral("Historique"), QStringLiteral("Buste")})
    EXPECT_TRUE(QDir(home.file("Documents/Vardelis/" + f)).exists()) << f.toStdString();
  EXPECT_EQ(QFile(home.file("Documents/para_windows_1.bin")).size(), 30136);
  EXPECT_EQ(QFile(home.file("Documents/Vardelis/prog.inf")).size(), 2872);
  const QByteArray settings = testsupport::readAll(home.file("Documents/Vardelis/stat7.fig"));
  // The size is asserted first because the next check reads from offset 184 up to the first zero
  // byte, which a shorter file might not hold.
  ASSERT_EQ(settings.size(), 484);
  EXPECT_EQ(QByteArray(settings.constData() + 184), QByteArray("Utilisateur"));
}
