/*
 * Checks how message boxes, file dialogs and modal windows are answered when the code asking for
 * them goes through messages(), ask() and inform(). A ScriptedMessageService becomes the current
 * service as soon as it is constructed and stays so until it goes out of scope, so a test declares
 * one, queues the answers, makes the calls and then reads back what was recorded. One test opens a
 * real Qt file dialog instead and closes it from a timer. The last test covers localText, which
 * uses no service at all.
 */
#include "platform/messages.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QTimer>
#include <gtest/gtest.h>

#include <vector>

using namespace plat;

namespace {

// The nested scopes matter here: each service takes over on construction and hands back on
// destruction, so the inner one must end before the outer one. The casts at both ends show that
// the Qt service is current whenever no scripted one is alive.
TEST(ScriptedMessages, InstallsItselfAndRestoresThePreviousService) {
  ASSERT_NE(dynamic_cast<QtMessageService*>(&messages()), nullptr);
  {
    ScriptedMessageService outer;
    EXPECT_EQ(&messages(), &outer);
    {
      ScriptedMessageService inner;
      EXPECT_EQ(&messages(), &inner);
      inform("T", "to inner");
      EXPECT_EQ(inner.shown().size(), 1u);
      EXPECT_TRUE(outer.shown().empty());
    }
    EXPECT_EQ(&messages(), &outer);
  }
  EXPECT_NE(dynamic_cast<QtMessageService*>(&messages()), nullptr);
}

// An empty defaultAnswer means setDefaultAnswer is not called for that row, so the service's
// built-in default, No, applies once the queue is empty.
struct AnswerCase {
  const char* name;
  std::vector<Answer> queued;
  std::optional<Answer> defaultAnswer;
  Buttons buttons;
  Answer expected;
};

// The answer is fitted to the buttons on offer. With OkCancel, Yes comes back as Ok and No as
// Cancel; with YesNo, Ok comes back as Yes and Cancel as No. A box with a lone Ok button gives Ok
// even when the default is Yes.
TEST(ScriptedMessages, AnswersQuestionsFromQueueThenDefault) {
  const std::vector<AnswerCase> cases = {
      {"queued yes", {Answer::Yes}, {}, Buttons::YesNo, Answer::Yes},
      {"queued cancel", {Answer::Cancel}, {}, Buttons::YesNoCancel, Answer::Cancel},
      {"queued no on three buttons", {Answer::No}, {}, Buttons::YesNoCancel, Answer::No},
      {"empty queue gives No", {}, {}, Buttons::YesNo, Answer::No},
      {"empty queue, default Yes", {}, Answer::Yes, Buttons::YesNo, Answer::Yes},
      {"empty queue, default Cancel", {}, Answer::Cancel, Buttons::YesNoCancel, Answer::Cancel},
      {"default No cancels ok/cancel", {}, {}, Buttons::OkCancel, Answer::Cancel},
      {"queued Yes accepts ok/cancel", {Answer::Yes}, {}, Buttons::OkCancel, Answer::Ok},
      {"queued Ok on yes/no is Yes", {Answer::Ok}, {}, Buttons::YesNo, Answer::Yes},
      {"queued Cancel on yes/no is No", {Answer::Cancel}, {}, Buttons::YesNo, Answer::No},
      {"information box is Ok", {}, Answer::Yes, Buttons::Ok, Answer::Ok},
  };
  for (const auto& c : cases) {
    // A new service for each row keeps queued answers and a changed default from leaking into the
    // next one.
    ScriptedMessageService s;
    for (Answer a : c.queued) s.queueAnswer(a);
    if (c.defaultAnswer) s.setDefaultAnswer(*c.defaultAnswer);
    EXPECT_EQ(ask("T", "Q", c.buttons), c.expected) << c.name;
  }
}

TEST(ScriptedMessages, QueueIsConsumedInOrderAndInformationBoxesDoNotTakeAnswers) {
  ScriptedMessageService s;
  s.queueAnswer(Answer::Yes);
  s.queueAnswer(Answer::Cancel);
  EXPECT_EQ(ask("T", "1", Buttons::YesNoCancel), Answer::Yes);
  inform("T", "between");  // must leave Cancel queued
  EXPECT_EQ(ask("T", "2", Buttons::YesNoCancel), Answer::Cancel);
  EXPECT_EQ(ask("T", "3", Buttons::YesNoCancel), Answer::No);  // queue empty
}

// Three routes lead to the same record: inform() gives an Ok box, ask() sets the Question icon
// itself, and show() takes every field from the caller. Texts are compared letter for letter, so
// the spelling and double spaces in them are part of the check.
TEST(ScriptedMessages, RecordsExactTitlesTextsButtonsAndIcons) {
  ScriptedMessageService s;
  inform("Attention", "Vouler vous sauvegarder l'isolation en cours ?", Icon::Warning);
  ask("Confirmation", "Fichier  existant", Buttons::YesNoCancel);
  messages().show({"Erreur", "Disque plein", Buttons::Ok, Icon::Error});
  // This must be an ASSERT, since the lines below index the list and would read past its end if a
  // message were not recorded.
  ASSERT_EQ(s.shown().size(), 3u);
  EXPECT_EQ(s.shown()[0].title, "Attention");
  EXPECT_EQ(s.shown()[0].text, "Vouler vous sauvegarder l'isolation en cours ?");
  EXPECT_EQ(s.shown()[0].buttons, Buttons::Ok);
  EXPECT_EQ(s.shown()[0].icon, Icon::Warning);
  EXPECT_EQ(s.shown()[1].text, "Fichier  existant");  // spacing kept
  EXPECT_EQ(s.shown()[1].buttons, Buttons::YesNoCancel);
  EXPECT_EQ(s.shown()[1].icon, Icon::Question);
  EXPECT_EQ(s.shown()[2].icon, Icon::Error);

  s.clear();
  EXPECT_TRUE(s.shown().empty());
}

// A queued nullopt and an empty queue both come back as a cancel, and the request is recorded in
// either case, which is why three are expected although only two answers were queued.
TEST(ScriptedMessages, FileDialogsAnswerFromQueueThenCancel) {
  ScriptedMessageService s;
  s.queueFile(QString("/tmp/a.kvr"));
  s.queueFile(std::nullopt);
  FileRequest open;
  open.kind = FileRequest::Open;
  open.title = "Ouvrir";
  open.filter = "Projets (*.kvr);;Tous (*)";
  FileRequest save;
  save.kind = FileRequest::Save;
  save.defaultSuffix = "kvr";
  FileRequest folder;
  folder.kind = FileRequest::Folder;

  EXPECT_EQ(messages().chooseFile(open), std::optional<QString>("/tmp/a.kvr"));
  EXPECT_EQ(messages().chooseFile(save), std::nullopt);   // queued cancel
  EXPECT_EQ(messages().chooseFile(folder), std::nullopt);  // queue empty

  ASSERT_EQ(s.fileRequests().size(), 3u);
  EXPECT_EQ(s.fileRequests()[0].kind, FileRequest::Open);
  EXPECT_EQ(s.fileRequests()[0].title, "Ouvrir");
  EXPECT_EQ(s.fileRequests()[0].filter, "Projets (*.kvr);;Tous (*)");
  EXPECT_EQ(s.fileRequests()[1].defaultSuffix, "kvr");
  EXPECT_EQ(s.fileRequests()[2].kind, FileRequest::Folder);

  // A cleared service starts its queue afresh.
  s.clear();
  s.queueFile(QString("/tmp/b"));
  EXPECT_EQ(messages().chooseFile(open), std::optional<QString>("/tmp/b"));
  // One, not four: clear() dropped the recorded requests as well.
  EXPECT_EQ(s.fileRequests().size(), 1u);
}

TEST(QtMessages, FileDialogsAreQtsOwnAndCancelGivesNothing) {
  QtMessageService service;
  FileRequest open;
  open.kind = FileRequest::Open;
  open.title = "Ouvrir";
  bool seen = false, qtsOwn = false;
  QTimer poll;
  // chooseFile does not return until its dialog closes, so the dialog can only be inspected and
  // dismissed from inside its event loop. The timer is therefore connected and started before the
  // call.
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    // A tick may come before the dialog is up; the timer repeats, so the next one tries again.
    if (!dialog) return;
    seen = true;
    // A desktop's native dialog would speak the desktop's language.
    qtsOwn = dialog->testOption(QFileDialog::DontUseNativeDialog);
    // Ends the modal loop; without it the call under test would wait for a user.
    dialog->reject();
  });
  poll.start(20);
  EXPECT_EQ(service.chooseFile(open), std::nullopt);
  EXPECT_TRUE(seen);
  EXPECT_TRUE(qtsOwn);
}

TEST(ScriptedMessages, ModalWindowsRejectedWithoutHandler) {
  ScriptedMessageService s;
  QDialog d;
  d.setObjectName("Form2");
  EXPECT_EQ(messages().runModal(d), QDialog::Rejected);
  EXPECT_EQ(d.result(), QDialog::Rejected);
  ASSERT_EQ(s.modalsRun().size(), 1u);
  EXPECT_EQ(s.modalsRun()[0], "Form2");
}

// The handler stands in for the user: it fills the dialog, closes it, and its return value becomes
// the result of runModal. Calling accept() emits accepted even though the dialog was never shown,
// so code connected to that signal runs as well.
TEST(ScriptedMessages, ModalHandlerFillsAndAcceptsTheDialog) {
  ScriptedMessageService s;
  QDialog d;
  d.setObjectName("Form3");
  bool accepted = false;
  QObject::connect(&d, &QDialog::accepted, [&] { accepted = true; });
  s.setModalHandler([](QDialog& dialog) {
    dialog.setWindowTitle("filled");
    dialog.accept();
    return dialog.result();
  });
  EXPECT_EQ(messages().runModal(d), QDialog::Accepted);
  EXPECT_TRUE(accepted);
  EXPECT_EQ(d.windowTitle(), "filled");
  EXPECT_EQ(s.modalsRun(), std::vector<QString>{"Form3"});
}

// The language is the position of a text in LocalText: 0 is French, 1 English, and 2 to 4 are the
// remaining three in order.
struct LocalCase {
  LocalText text;
  int language;
  const char* expected;
};

// A missing text is replaced by the English one, and by the French one if English is missing too:
// frEn in language 3 gives "Save?", frOnly in language 4 gives "Données perdues". Numbers outside
// the range, such as 7 and -1, also end at English, and an entirely empty entry gives an empty
// string.
TEST(LocalText, MissingTranslationsFallBackToEnglishThenFrench) {
  const LocalText all{"Fichier", "File", "Archivio", "Datei", "Archivo"};
  const LocalText frEn{"Enregistrer ?", "Save?", "", "", ""};
  // Null and empty translations must be treated alike.
  const LocalText frEnNull{"Enregistrer ?", "Save?", nullptr, nullptr, nullptr};
  const LocalText frOnly{"Données perdues", "", "", "", ""};
  const LocalText enOnly{"", "Only English"};
  const LocalText none{};
  const std::vector<LocalCase> cases = {
      {all, 0, "Fichier"},        {all, 1, "File"},          {all, 2, "Archivio"},
      {all, 3, "Datei"},          {all, 4, "Archivo"},       {frEn, 0, "Enregistrer ?"},
      {frEn, 2, "Save?"},         {frEn, 3, "Save?"},        {frEn, 4, "Save?"},
      {frEnNull, 3, "Save?"},     {frOnly, 1, "Données perdues"},
      {frOnly, 4, "Données perdues"},                        {enOnly, 0, "Only English"},
      {frEn, 7, "Save?"},         {frEn, -1, "Save?"},       {none, 2, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(localText(c.text, c.language), QString::fromUtf8(c.expected))
        << "language " << c.language << " expected " << c.expected;
}

}  // namespace
