// Message boxes, questions, file dialogs and modal windows behind one
// service, so that tests can answer them without a human.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QDialog;
class QWidget;

namespace plat {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Icon { None, Information, Question, Warning, Error };
enum class Answer { Ok, Cancel, Yes, No };

struct MessageRequest {
  QString title;
  QString text;
  Buttons buttons = Buttons::Ok;
  Icon icon = Icon::Information;
};

struct FileRequest {
  enum Kind { Open, Save, Folder };
  Kind kind = Open;
  QString title;
  QString folder;        // initial folder
  QString fileName;      // initial file name
  QString filter;        // "Projets (*.kvr);;Tous (*)"
  QString defaultSuffix; // without the dot
  // Save only: ask before replacing an existing file. Commands that ask
  // their own question turn it off.
  bool confirmOverwrite = true;
  // Open only: lists folders and executable files alone (a program choice).
  bool executablesOnly = false;
};

class MessageService {
 public:
  virtual ~MessageService() = default;
  virtual Answer show(const MessageRequest& request) = 0;
  // The chosen path, or nothing when the user cancels.
  virtual std::optional<QString> chooseFile(const FileRequest& request) = 0;
  // Runs a window modally; returns its result code (QDialog::Accepted ...).
  virtual int runModal(QDialog& dialog) = 0;
};

// The service in use (the Qt one unless a test installed another).
MessageService& messages();
// Installs a service; nullptr restores the Qt one. Not owned.
void setMessageService(MessageService* service);

// Shortcuts.
void inform(const QString& title, const QString& text, Icon icon = Icon::Information);
Answer ask(const QString& title, const QString& text, Buttons buttons);

// A text in the five interface languages (0 French, 1 English, 2 Italian,
// 3 German, 4 Spanish). Empty entries are missing translations.
struct LocalText {
  const char* fr = nullptr;
  const char* en = nullptr;
  const char* it = nullptr;
  const char* de = nullptr;
  const char* es = nullptr;
};
// The text for `language`; a missing one falls back to English, then French.
// An unknown language reads as a missing translation. Texts are UTF-8.
QString localText(const LocalText& text, int language);

// The real service, on Qt's QMessageBox and QFileDialog.
class QtMessageService : public MessageService {
 public:
  Answer show(const MessageRequest& request) override;
  std::optional<QString> chooseFile(const FileRequest& request) override;
  int runModal(QDialog& dialog) override;
};

// A service for tests: answers from queues and records what was asked.
class ScriptedMessageService : public MessageService {
 public:
  ScriptedMessageService();   // installs itself
  ~ScriptedMessageService() override;  // restores the previous service

  // Answers given in order; when the queue is empty, questions get
  // `defaultAnswer` (No unless set) and information boxes Ok. Information
  // boxes (Buttons::Ok) never take a queued answer. An answer that is not
  // one of the request's buttons is read as its counterpart (Yes <-> Ok,
  // No <-> Cancel), so a default of No cancels an Ok/Cancel question.
  void queueAnswer(Answer a) { answers_.push_back(a); }
  void setDefaultAnswer(Answer a) { defaultAnswer_ = a; }
  // File dialog results in order (nullopt = Cancel); empty queue = Cancel.
  void queueFile(std::optional<QString> path) { files_.push_back(std::move(path)); }
  // Modal windows: the handler gets each dialog (to fill and accept it) and
  // returns the result code; without one, the dialog is rejected.
  void setModalHandler(std::function<int(QDialog&)> handler) { modalHandler_ = std::move(handler); }

  const std::vector<MessageRequest>& shown() const { return shown_; }
  const std::vector<FileRequest>& fileRequests() const { return fileRequests_; }
  const std::vector<QString>& modalsRun() const { return modals_; }  // objectNames
  void clear();

  Answer show(const MessageRequest& request) override;
  std::optional<QString> chooseFile(const FileRequest& request) override;
  int runModal(QDialog& dialog) override;

 private:
  MessageService* previous_ = nullptr;
  std::vector<Answer> answers_;
  Answer defaultAnswer_ = Answer::No;
  std::vector<std::optional<QString>> files_;
  std::size_t nextFile_ = 0;  // first unused entry of files_
  std::function<int(QDialog&)> modalHandler_;
  std::vector<MessageRequest> shown_;
  std::vector<FileRequest> fileRequests_;
  std::vector<QString> modals_;
};

}  // namespace plat
