// The platform's message service for the monkey: every question gets one of
// its buttons at random, every file dialog a file or folder of the home or
// Cancel, and every modal window a few random actions of the monkey, then
// a random way out.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "platform/messages.h"
#include "platform/shell.h"

namespace monkey {

class Monkey;

class RandomMessages : public plat::MessageService {
 public:
  // Installs itself, with the shell recorder (nothing outside is started).
  RandomMessages(Monkey& monkey, QString home);
  ~RandomMessages() override;

  // The way a modal window is left when the monkey is done with it and the
  // window is still open (a library window closes only through its own
  // commands). The default accepts or rejects it at random.
  void setModalCloser(std::function<void(QDialog&, int result)> closer) { closer_ = std::move(closer); }
  // How many actions a modal window gets at most, by nesting depth (1 the
  // first modal window). The default: up to 12, none past depth 3.
  void setModalBudget(std::function<int(int depth)> budget) { budget_ = std::move(budget); }

  // The answer of the next file dialog that opens a file of `path`'s
  // suffix (a project opened on purpose); empty: answers at random again.
  void preferFile(const QString& path) { preferred_ = path; }

  plat::Answer show(const plat::MessageRequest& request) override;
  std::optional<QString> chooseFile(const plat::FileRequest& request) override;
  int runModal(QDialog& dialog) override;

  const std::vector<plat::ShellCall>& shellCalls() const { return shellCalls_; }
  int depth() const { return depth_; }

 private:
  QStringList filesMatching(const plat::FileRequest& request) const;
  Monkey& monkey_;
  QString home_;
  std::vector<plat::ShellCall> shellCalls_;
  std::function<void(QDialog&, int)> closer_;
  std::function<int(int)> budget_;
  int depth_ = 0;
  QString preferred_;
};

}  // namespace monkey
