/*
 * Answers the program's message boxes, file dialogs and modal windows with the monkey's own random
 * draws, so that no run waits for a person. From construction to destruction the object is the
 * platform's message service, and each request comes in through show, chooseFile or runModal. They
 * draw from the monkey's generator, so the order and number of draws is part of what a seed
 * replays. Modal windows can nest: runModal hands control back to the monkey, whose actions may
 * open another one, and depth_ tracks how deep that goes.
 */
#include "random_messages.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

#include "monkey.h"

namespace monkey {

namespace {

QString answerName(plat::Answer a) {
  switch (a) {
    case plat::Answer::Ok: return QStringLiteral("Ok");
    case plat::Answer::Cancel: return QStringLiteral("Cancel");
    case plat::Answer::Yes: return QStringLiteral("Yes");
    case plat::Answer::No: return QStringLiteral("No");
  }
  return QString();
}

// Keeps a journal entry on one line and at most `max` characters long, dots included: with max 40,
// a text of 50 keeps its first 37 and gets "...".
QString oneLine(QString s, int max = 90) {
  s.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return s.size() > max ? s.left(max - 3) + QStringLiteral("...") : s;
}

}  // namespace

// The recorder is given the address of shellCalls_, so the object must stay where it is while it
// is installed.
RandomMessages::RandomMessages(Monkey& monkey, QString home) : monkey_(monkey), home_(std::move(home)) {
  plat::setMessageService(this);
  plat::setShellRecorder(&shellCalls_);
}

// Both registrations are withdrawn here, before the members they point to are destroyed.
RandomMessages::~RandomMessages() {
  plat::setShellRecorder(nullptr);
  plat::setMessageService(nullptr);
}

plat::Answer RandomMessages::show(const plat::MessageRequest& request) {
  std::vector<plat::Answer> choices;
  // The answer that goes on (Ok or Yes) must stay first in each list, since a route's step takes
  // choices.front().
  switch (request.buttons) {
    case plat::Buttons::Ok: choices = {plat::Answer::Ok}; break;
    case plat::Buttons::OkCancel: choices = {plat::Answer::Ok, plat::Answer::Cancel}; break;
    case plat::Buttons::YesNo: choices = {plat::Answer::Yes, plat::Answer::No}; break;
    case plat::Buttons::YesNoCancel: choices = {plat::Answer::Yes, plat::Answer::No, plat::Answer::Cancel}; break;
  }
  // A user going on purpose into a state says what leads there (Yes, OK),
  // and leaves the project under way without saving it (a save can fail and
  // keep the project, as a value that is not a number in an edit does).
  static const QRegularExpression saveQuestion(QStringLiteral("enregistrer la modification|modification of the project"),
                                               QRegularExpression::CaseInsensitiveOption);
  // Limited to the button sets that contain No, so the answer given is one the box really offers.
  const bool leave = request.buttons != plat::Buttons::Ok && request.buttons != plat::Buttons::OkCancel &&
                     saveQuestion.match(request.text).hasMatch();
  // During a route's step nothing is drawn from the generator; otherwise each button of the box is
  // equally likely.
  const plat::Answer answer = !monkey_.routeAnswers_ ? monkey_.rng().pick(choices)
                              : leave                ? plat::Answer::No
                                                     : choices.front();
  ++monkey_.answers_;
  if (request.title == QLatin1String("Erreur") || request.icon == plat::Icon::Error) ++monkey_.errorTexts_[request.text];
  monkey_.note(QStringLiteral("  message \"%1\": \"%2\" -> %3")
                   .arg(oneLine(request.title, 40), oneLine(request.text), answerName(answer)));
  return answer;
}

// Lists the files under home_, hidden ones included, that fit any pattern of the filter. For
// "Projets (*.kvr);;Tous (*)" the patterns are "*.kvr" and "*", so every file fits; a filter
// without brackets also accepts everything.
QStringList RandomMessages::filesMatching(const plat::FileRequest& request) const {
  // The patterns of the filter: "Projets (*.kvr);;Tous (*)".
  QStringList patterns;
  static const QRegularExpression inBrackets(QStringLiteral("\\(([^)]*)\\)"));
  for (auto it = inBrackets.globalMatch(request.filter); it.hasNext();)
    patterns += it.next().captured(1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
  if (patterns.isEmpty()) patterns << QStringLiteral("*");
  QStringList files;
  QDirIterator it(home_, patterns, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) files << it.next();
  // The directory iterator promises no order; without sorting, the same draw could pick another
  // file on another machine.
  files.sort();
  return files;
}

// An empty result means Cancel.
std::optional<QString> RandomMessages::chooseFile(const plat::FileRequest& request) {
  Rng& r = monkey_.rng();
  ++monkey_.answers_;
  std::optional<QString> chosen;
  // The preferred file is used once, and only by an open dialog whose filter names its suffix:
  // "a.kvr" needs "*.kvr" in the filter. Other dialogs leave it waiting and are answered at
  // random.
  if (!preferred_.isEmpty() && request.kind == plat::FileRequest::Open &&
      request.filter.contains(QStringLiteral("*.") + QFileInfo(preferred_).suffix())) {
    chosen = preferred_;
    preferred_.clear();
    monkey_.note(QStringLiteral("  file dialog \"%1\" -> %2 (on purpose)")
                     .arg(oneLine(request.title, 40), QDir(home_).relativeFilePath(*chosen)));
    return chosen;
  }
  // One roll decides the whole outcome. 0-24 cancels. For a folder, 25-89 takes an existing one
  // and 90-99 a new name. For opening, 25-89 takes a matching file, 90-94 any file and 95-99 the
  // name "disparu.kvr". For saving, 25-49 takes an existing file and 50-99 a new name.
  const int roll = r.below(100);
  if (roll >= 25) {
    if (request.kind == plat::FileRequest::Folder) {
      QStringList folders{home_};
      QDirIterator it(home_, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
      while (it.hasNext()) folders << it.next();
      folders.sort();
      chosen = roll < 90 ? folders[r.below(int(folders.size()))] : home_ + QStringLiteral("/nouveau dossier");
    } else {
      const QStringList matching = filesMatching(request);
      const bool existing = request.kind == plat::FileRequest::Open ? roll < 90 : roll < 50;
      if (existing && !matching.isEmpty()) {
        chosen = matching[r.below(int(matching.size()))];
      } else if (request.kind == plat::FileRequest::Open && roll >= 95) {
        chosen = home_ + QStringLiteral("/disparu.kvr");
      } else if (request.kind == plat::FileRequest::Open) {
        // Also reached by rolls 25-89 when no file matches the filter. If the home holds no file
        // at all, `chosen` stays empty and the dialog is cancelled.
        QStringList any;
        QDirIterator it(home_, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) any << it.next();
        any.sort();
        if (!any.isEmpty()) chosen = any[r.below(int(any.size()))];
      } else {
        // A new name where the dialog opened (inside the home), else in the home.
        static const char* const names[] = {"essai", "robe 2", "x", "a.b", "Côté été", "tres_long_nom_de_fichier_0123456789_abcdefghijklmnopqrstuvwxyz"};
        // A relative folder is resolved against the home, an absolute one is kept as it is.
        QString folder = QDir(home_).absoluteFilePath(request.folder);
        if (request.folder.isEmpty() || !QFileInfo(folder).isDir() ||
            !QDir::cleanPath(folder).startsWith(QDir::cleanPath(home_)))
          folder = home_;
        QString name = QString::fromUtf8(names[r.below(int(std::size(names)))]);
        // The suffix is left off now and then, so the caller also meets names without it; "a.b"
        // may become "a.b.kvr".
        if (!request.defaultSuffix.isEmpty() && r.chance(0.7)) name += QLatin1Char('.') + request.defaultSuffix;
        chosen = QDir(folder).absoluteFilePath(name);
      }
    }
  }
  monkey_.note(QStringLiteral("  file dialog \"%1\" -> %2")
                   .arg(oneLine(request.title, 40), chosen ? QDir(home_).relativeFilePath(*chosen) : QStringLiteral("Cancel")));
  return chosen;
}

int RandomMessages::runModal(QDialog& dialog) {
  ++depth_;
  // Events run below may destroy the dialog, so after show() it is reached only through this
  // guarded pointer, tested again after each step that can run the program's code.
  QPointer<QDialog> d = &dialog;
  monkey_.note(QStringLiteral("  modal window %1 opens").arg(dialog.objectName()));
  // Clears the result of an earlier use of the same dialog; 0 is QDialog::Rejected.
  dialog.setResult(0);
  // Set before show(), so the mark is already there when the window's first events arrive.
  dialog.setProperty(kRunByMonkey, true);
  dialog.show();
  if (d) dialog.activateWindow();
  QCoreApplication::processEvents();
  // By default depths 1 to 3 get a budget of 12, from which 0 to 12 actions are drawn; from depth
  // 4 on the window is left at once, which keeps windows opening windows from going on without
  // end.
  const int budget = budget_ ? budget_(depth_) : (depth_ > 3 ? 0 : 12);
  if (d && budget > 0) monkey_.runNested(d, monkey_.rng().between(0, budget));
  // Skipped when one of the actions already closed the window: its own result then stands.
  if (d && d->isVisible()) {
    const int result = monkey_.rng().chance(0.5) ? QDialog::Accepted : QDialog::Rejected;
    monkey_.note(QStringLiteral("  modal window %1 left (%2)")
                     .arg(d->objectName(), result == QDialog::Accepted ? QStringLiteral("accepted") : QStringLiteral("rejected")));
    if (closer_) {
      closer_(*d, result);
    } else if (result == QDialog::Accepted) {
      d->accept();
    } else {
      d->reject();
    }
    // The closer, or a dialog's own accept or reject, may leave the window open; hiding it ensures
    // it does not outlast this call.
    if (d && d->isVisible()) d->hide();
  }
  QCoreApplication::processEvents();
  --depth_;
  // The value comes from the dialog, not from the draw above, so a closer that sets another result
  // is respected. A destroyed dialog counts as rejected.
  return d ? d->result() : QDialog::Rejected;
}

}  // namespace monkey
