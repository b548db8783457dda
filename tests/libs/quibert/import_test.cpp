// Files dropped from the file manager onto the bank window.
#include <QComboBox>
#include <QCoreApplication>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>
#include <cstdio>
#include <unistd.h>

#include "fixture.h"
#include "libs/quibert/bank.h"

using quibert_test::BankFolder;
using quibert_test::chooseType;

namespace {

// Drops `files` on `target` as the file manager does.
void drop(QWidget* target, const QStringList& files) {
  // The events only point to this data, so it has to outlive both of them and is deleted here
  // afterwards.
  auto* mime = new QMimeData;
  QList<QUrl> urls;
  for (const QString& f : files) urls.append(QUrl::fromLocalFile(f));
  mime->setUrls(urls);
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &enter);
  // A widget gets a drop only after accepting the drag, so a refused enter event ends the helper
  // before the drop is sent.
  ASSERT_TRUE(enter.isAccepted());
  QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &dropped);
  delete mime;
}

class Drops : public BankFolder {
 protected:
  // `count` bitmaps to drop, each with its own pixels.
  QStringList sources(int count, const QString& stem = "in") {
    QStringList out;
    for (int i = 0; i < count; ++i) {
      // Kept in "drop", outside the bank, so the sources do not count as bank files.
      out.append(path(QString("drop/%1%2.bmp").arg(stem).arg(i)));
      // Seeds from 40 up keep these pictures apart from those made by pictures(), which start at
      // 1.
      quibert_test::savePicture(out.last(), quibert_test::patterned(5, 3, 40 + i));
    }
    return out;
  }
};

// Standard output of the block, as text.
class CapturedStdout {
 public:
  // Redirects file descriptor 1 itself to a temporary file until take() is called. The flush comes
  // first, or text already buffered would end up in the capture.
  CapturedStdout() {
    std::fflush(stdout);
    // The duplicate keeps the real standard output reachable, so take() can put it back.
    saved_ = dup(1);
    file_ = std::tmpfile();
    dup2(fileno(file_), 1);
  }
  // To be called exactly once per object: it restores standard output, and closes both the saved
  // descriptor and the temporary file.
  QByteArray take() {
    // Flushed while descriptor 1 still leads to the file. After the switch back, buffered text
    // would go to the real output.
    std::fflush(stdout);
    dup2(saved_, 1);
    close(saved_);
    // Writing left the position at the end of the file, so reading has to start over.
    std::rewind(file_);
    QByteArray out;
    char buf[256];
    while (size_t n = std::fread(buf, 1, sizeof buf, file_)) out.append(buf, qsizetype(n));
    std::fclose(file_);
    return out;
  }

 private:
  int saved_ = -1;
  FILE* file_ = nullptr;
};

}  // namespace

TEST_F(Drops, FiveBitmapsOnTheMenTakeTheNextNumbersInDropOrder) {
  pictures({"Homme_101.BMP", "Homme_102.BMP", "Homme_103.BMP", "Homme_104.BMP", "Homme_105.BMP"});
  auto w = open();
  chooseType(*w, 1);
  QStringList files = sources(5);
  // Placed between the bitmaps, to show that a file of another kind is passed over without a
  // message and without using up a number.
  files.insert(2, path("drop/readme.txt"));
  testsupport::writeAll(files[2], "text");
  drop(w.get(), files);
  EXPECT_TRUE(messages.shown().empty());
  // Taken out again so that files[i] matches number 106 + i below.
  files.removeAt(2);
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(testsupport::readAll(bank(QString("Homme_%1.BMP").arg(106 + i))), testsupport::readAll(files[i])) << i;
  EXPECT_EQ(bankFiles().size(), 10);
  EXPECT_EQ(w->Bank->Label4->text(), "10");
  // The number of the last picture imported: 105 + 5.
  EXPECT_EQ(w->Edit1->text(), "110");
}

TEST_F(Drops, DropOnTheEditableTypeBoxImportsToo) {
  QDir().mkpath(bank(""));
  auto w = open();  // "Femme"
  // The box's line edit is a widget of its own, and by default would take a drop as text to
  // insert.
  drop(w->Bank->ComboBox3->lineEdit(), sources(1));
  EXPECT_EQ(bankFiles(), QStringList({"Femme_201.BMP"}));
  EXPECT_EQ(w->Bank->ComboBox3->currentText(), "Femme") << "the box's text is not changed by the drop";
}

TEST_F(Drops, EveryTypeOrNoTypeRefusesTheDropInFrench) {
  QDir().mkpath(bank(""));
  // The language is set to 1, yet the refusal is expected in French.
  writeLanguage(1);
  auto w = open();
  chooseType(*w, 0);
  drop(w.get(), sources(2));
  // One message for the whole drop, not one for each file.
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_EQ(messages.shown()[0].title, "Information");
  EXPECT_EQ(messages.shown()[0].text,
            QString::fromUtf8("Vous devez sélectionner un type de mannequin\nà importer Homme, Femme ou Enfant !\n"));
  EXPECT_EQ(messages.shown()[0].icon, plat::Icon::Information);
  EXPECT_TRUE(bankFiles().isEmpty());
}

TEST_F(Drops, MoreThanFiftyFilesAskFirst) {
  QDir().mkpath(bank(""));
  // One more than the 50 files that are taken without a question.
  const QStringList files = sources(51);
  // Language 3 has no text of its own and gets the English one.
  const struct {
    int language;
    const char* title;
    const char* start;
  } cases[] = {{0, "Message de Brisquel", "Voulez vous importer tous ces fichiers"},
               {1, "Message of Brisquel", "Want to import you all these files"},
               {2, " Messaggio di Brisquel", "Volete importarvi tutti"},
               {3, "Message of Brisquel", "Want to import you all these files"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    writeLanguage(c.language);
    messages.clear();
    auto w = open();
    chooseType(*w, 1);
    w->ImportDroppedFiles(files);  // answered No
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, QString::fromUtf8(c.title));
    EXPECT_TRUE(messages.shown()[0].text.startsWith(QString::fromUtf8(c.start)));
    EXPECT_EQ(messages.shown()[0].buttons, plat::Buttons::YesNo);
    // A refusal copies nothing, so every language starts from an empty bank.
    EXPECT_TRUE(bankFiles().isEmpty());
  }
  EXPECT_EQ(messages.shown()[0].text,
            "Want to import you all these files, because the time of import will depend on the total weight of the "
            "files ?");

  messages.clear();
  writeLanguage(0);
  auto w = open();
  chooseType(*w, 1);
  w->ImportDroppedFiles(files.mid(0, 50));
  EXPECT_TRUE(messages.shown().empty());
  EXPECT_EQ(bankFiles().size(), 50);

  messages.queueAnswer(plat::Answer::Yes);
  chooseType(*w, 3);
  w->ImportDroppedFiles(files);
  EXPECT_EQ(messages.shown().size(), 1u);
  // The 50 men from before and 51 children. The children start at 301, so the last one is 301 + 50
  // = 351.
  EXPECT_EQ(bankFiles().size(), 101);
  EXPECT_TRUE(QFileInfo::exists(bank("Enfant_351.BMP")));
}

TEST_F(Drops, FailedCopyStopsTheDropSaysSoAndKeepsWhatWasCopied) {
  QDir().mkpath(bank(""));
  auto w = open();  // "Femme"
  const QStringList files = sources(3);
  // Refuses only the second picture's target, so the first copy succeeds and the third file shows
  // whether the drop really stopped.
  plat::setWriteFaultHook([](const QString& p, std::size_t) { return !p.contains("Femme_202"); });
  CapturedStdout out;
  w->ImportDroppedFiles(files);
  // take() comes before the other checks, so that their failure messages reach the real output.
  EXPECT_EQ(out.take(), "IMPOSSIBLE DE COPIER LE FICHIER");
  plat::setWriteFaultHook({});
  ASSERT_EQ(messages.shown().size(), 1u);
  // The message names the dropped file that failed, not its new name in the bank.
  EXPECT_TRUE(messages.shown()[0].text.contains(files[1])) << messages.shown()[0].text.toStdString();
  EXPECT_EQ(bankFiles(), QStringList({"Femme_201.BMP"}));
  EXPECT_EQ(w->Bank->Label4->text(), "1") << "what was copied is shown";
}

TEST_F(Drops, UndecodablePictureStopsTheDropLikeAFailedCopy) {
  QDir().mkpath(bank(""));
  auto w = open();
  QDir().mkpath(path("drop"));
  testsupport::writeAll(path("drop/broken.jpg"), "no picture here");
  CapturedStdout out;
  // The failure is in reading the picture, not in writing, but output and message must be the
  // same.
  w->ImportDroppedFiles({path("drop/broken.jpg")});
  EXPECT_EQ(out.take(), "IMPOSSIBLE DE COPIER LE FICHIER");
  EXPECT_EQ(messages.shown().size(), 1u);
  EXPECT_TRUE(bankFiles().isEmpty());
}

TEST_F(Drops, FullRangeStopsTheImportWithAMessage) {
  QStringList women;
  // 98 pictures, 201 to 298, leave one free number in the women's range.
  for (int n = 201; n <= 298; ++n) women.append(QString("Femme_%1.BMP").arg(n));
  pictures(women, 2, 2);
  auto w = open();
  // The first file takes 299 and the second finds the range full. The import ends there with one
  // message, and 300, which belongs to the children, stays unused.
  w->ImportDroppedFiles(sources(3));
  EXPECT_TRUE(QFileInfo::exists(bank("Femme_299.BMP")));
  ASSERT_EQ(messages.shown().size(), 1u);
  EXPECT_TRUE(messages.shown()[0].text.contains("99"));
  EXPECT_EQ(bankFiles().size(), 99);
  EXPECT_FALSE(QFileInfo::exists(bank("Femme_300.BMP")));
}

TEST_F(Drops, MissingBankFolderFailsAtTheFirstCopy) {
  // The folder "Mannequins" is deliberately not created here.
  auto w = open();
  CapturedStdout out;
  w->ImportDroppedFiles(sources(2));
  EXPECT_EQ(out.take(), "IMPOSSIBLE DE COPIER LE FICHIER");
  EXPECT_EQ(messages.shown().size(), 1u);
  // The import must not create the folder itself. The single message above also shows that the
  // second file was not tried.
  EXPECT_FALSE(QFileInfo::exists(bank("")));
}
