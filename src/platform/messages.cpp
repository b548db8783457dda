/*
 * Routes message boxes, questions, file dialogs and modal windows to one replaceable service.
 * inform() and ask() build a request and pass it to whatever messages() returns: the installed
 * service, or the Qt one when none is installed. Both services use fitAnswer() to keep an answer
 * within the buttons of the request. The scripted service installs itself when made, records each
 * request and replies from its queues without showing a dialog of its own.
 */
#include "platform/messages.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace plat {

namespace {

// Null stands for the Qt service. The pointer is not owned, so a service has to stay alive for as
// long as it is installed.
MessageService* installed = nullptr;

QtMessageService& qtService() {
  static QtMessageService service;
  return service;
}

bool hasText(const char* s) { return s != nullptr && *s != '\0'; }

QMessageBox::Icon toQtIcon(Icon icon) {
  switch (icon) {
    case Icon::Information: return QMessageBox::Information;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Warning: return QMessageBox::Warning;
    case Icon::Error: return QMessageBox::Critical;
    case Icon::None: break;
  }
  return QMessageBox::NoIcon;
}

// Brings an answer within the buttons of the request.
Answer fitAnswer(Answer a, Buttons buttons) {
  switch (buttons) {
    case Buttons::Ok:
      // A box with Ok alone has one possible answer, so even a Cancel passed in for a closed box
      // comes out as Ok.
      return Answer::Ok;
    case Buttons::OkCancel:
      return (a == Answer::Ok || a == Answer::Yes) ? Answer::Ok : Answer::Cancel;
    case Buttons::YesNo:
      return (a == Answer::Yes || a == Answer::Ok) ? Answer::Yes : Answer::No;
    case Buttons::YesNoCancel:
      // Yes, No and Cancel are all buttons here; Ok is the one answer that needs translating.
      if (a == Answer::Ok) return Answer::Yes;
      return a;
  }
  return a;
}

}  // namespace

MessageService& messages() { return installed ? *installed : qtService(); }

void setMessageService(MessageService* service) { installed = service; }

void inform(const QString& title, const QString& text, Icon icon) {
  messages().show(MessageRequest{title, text, Buttons::Ok, icon});
}

Answer ask(const QString& title, const QString& text, Buttons buttons) {
  return messages().show(MessageRequest{title, text, buttons, Icon::Question});
}

QString localText(const LocalText& text, int language) {
  // The order is that of the language numbers, so an entry moved here would give the wrong
  // language. With language 3 and no German text, the English one is returned; language 7 fails
  // the range test before the array is read and takes the same fallback.
  const char* byLanguage[] = {text.fr, text.en, text.it, text.de, text.es};
  if (language >= 0 && language < 5 && hasText(byLanguage[language]))
    return QString::fromUtf8(byLanguage[language]);
  if (hasText(text.en)) return QString::fromUtf8(text.en);
  if (hasText(text.fr)) return QString::fromUtf8(text.fr);
  return {};
}

// --- Qt ---------------------------------------------------------------------

Answer QtMessageService::show(const MessageRequest& request) {
  QMessageBox::StandardButtons buttons = QMessageBox::Ok;
  switch (request.buttons) {
    case Buttons::Ok: buttons = QMessageBox::Ok; break;
    case Buttons::OkCancel: buttons = QMessageBox::Ok | QMessageBox::Cancel; break;
    case Buttons::YesNo: buttons = QMessageBox::Yes | QMessageBox::No; break;
    case Buttons::YesNoCancel: buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
  }
  QMessageBox box(toQtIcon(request.icon), request.title, request.text, buttons,
                  QApplication::activeWindow());
  switch (box.exec()) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Cancel: return Answer::Cancel;
    // Any other result goes to fitAnswer() as Cancel: a Yes/No box then answers No, an Ok box Ok.
    default: break;
  }
  // Closed another way: the safest answer the buttons allow.
  return fitAnswer(Answer::Cancel, request.buttons);
}

std::optional<QString> QtMessageService::chooseFile(const FileRequest& request) {
  QFileDialog dialog(QApplication::activeWindow(), request.title, request.folder);
  // Qt's own dialog, never the desktop's: its texts follow the language the
  // program or the library gave Qt (qt_language.h), in whatever host, and it
  // needs no other toolkit's event loop (application.h).
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  switch (request.kind) {
    case FileRequest::Open:
      dialog.setAcceptMode(QFileDialog::AcceptOpen);
      dialog.setFileMode(QFileDialog::ExistingFile);
      break;
    case FileRequest::Save:
      dialog.setAcceptMode(QFileDialog::AcceptSave);
      dialog.setFileMode(QFileDialog::AnyFile);
      // Qt's option is the negative of the request's flag, hence the inversion.
      dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
      break;
    case FileRequest::Folder:
      dialog.setAcceptMode(QFileDialog::AcceptOpen);
      dialog.setFileMode(QFileDialog::Directory);
      dialog.setOption(QFileDialog::ShowDirsOnly, true);
      break;
  }
  // "Projets (*.kvr);;Tous (*)" becomes two filters; SkipEmptyParts drops the empty one a trailing
  // ";;" would add.
  if (request.kind != FileRequest::Folder && !request.filter.isEmpty())
    dialog.setNameFilters(request.filter.split(QStringLiteral(";;"), Qt::SkipEmptyParts));
  // AllDirs keeps the folders listed, so the user can still walk to a program elsewhere.
  if (request.kind == FileRequest::Open && request.executablesOnly)
    dialog.setFilter(QDir::AllDirs | QDir::Files | QDir::Executable);
  if (!request.fileName.isEmpty()) dialog.selectFile(request.fileName);
  if (!request.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(request.defaultSuffix);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList chosen = dialog.selectedFiles();
  // An empty path counts as a cancel, so a caller that gets a value has a path that is not empty.
  if (chosen.isEmpty() || chosen.front().isEmpty()) return std::nullopt;
  return chosen.front();
}

int QtMessageService::runModal(QDialog& dialog) { return dialog.exec(); }

// --- Scripted ---------------------------------------------------------------

ScriptedMessageService::ScriptedMessageService() : previous_(installed) {
  // previous_ was read in the initializer, before this call replaces the installed service; read
  // afterwards, it would point to this object.
  setMessageService(this);
}

ScriptedMessageService::~ScriptedMessageService() {
  // Only hand back when still the one in use, so that services destroyed
  // out of order never leave a dangling pointer behind.
  if (installed == this) setMessageService(previous_);
}

void ScriptedMessageService::clear() {
  answers_.clear();
  files_.clear();
  // Goes back to 0 together with files_, or the next files queued would be skipped. The default
  // answer and the modal handler survive clear().
  nextFile_ = 0;
  shown_.clear();
  fileRequests_.clear();
  modals_.clear();
}

Answer ScriptedMessageService::show(const MessageRequest& request) {
  shown_.push_back(request);
  // Returns before the queue is touched. With Yes and No queued, an information box gets Ok, the
  // Ok/Cancel question after it takes Yes and gets Ok, and a Yes/No question then gets No.
  if (request.buttons == Buttons::Ok) return Answer::Ok;
  Answer a = defaultAnswer_;
  if (!answers_.empty()) {
    a = answers_.front();
    answers_.erase(answers_.begin());
  }
  return fitAnswer(a, request.buttons);
}

std::optional<QString> ScriptedMessageService::chooseFile(const FileRequest& request) {
  fileRequests_.push_back(request);
  if (nextFile_ >= files_.size()) return std::nullopt;
  return files_[nextFile_++];
}

int ScriptedMessageService::runModal(QDialog& dialog) {
  // Noted before the handler runs, so a dialog opened from within the handler is listed after the
  // one that opened it.
  modals_.push_back(dialog.objectName());
  if (modalHandler_) return modalHandler_(dialog);
  dialog.reject();
  return QDialog::Rejected;
}

}  // namespace plat
