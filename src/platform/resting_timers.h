// Polling timers that rest while nothing happens.
//
// A timer whose round reads the program's state and sets controls from it
// only has work to do after something changed that state, and every such
// change starts from an event: the user's input, a window shown, hidden or
// resized, a queued or delayed call, the end of a pause. (The ticks of other
// timers are not among them: a timer whose round changes what a group reads
// wakes it with wakeAll.)
// The timers of a group keep their intervals while the rounds change things;
// after a few rounds in a row that changed nothing they stop, and the next
// event of that kind starts them again, so a window left alone does not wake.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class QTimer;

namespace plat {

class RestingTimers : public QObject {
 public:
  // Rounds in a row that changed nothing before the group rests.
  static constexpr int kQuietRounds = 3;

  explicit RestingTimers(QObject* parent);
  ~RestingTimers() override;

  // Runs `round` at each tick of `timer`; the round says whether it changed
  // anything the user sees. A change keeps the whole group running.
  void add(QTimer* timer, std::function<bool()> round);
  // Stops `timer` for good: no event starts it again until its owner does.
  void halt(QTimer* timer);
  // Starts the resting timers of the group again.
  void wake();

  // Wakes every group: for work that changed state without an event of its
  // own reaching the groups (a pause that held the user's input back).
  static void wakeAll();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Entry {
    QPointer<QTimer> timer;
    bool resting = false;
    int quiet = 0;  // rounds in a row that changed nothing
  };
  void tick(Entry& entry, bool changed);
  std::vector<Entry> entries_;
};

}  // namespace plat
