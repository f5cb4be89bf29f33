// SPDX-License-Identifier: GPL-3.0-or-later
// Window test helper: switches accessibility on and records what screen readers are told.
#pragma once

#include <QAccessible>
#include <QString>
#include <vector>

class QObject;

namespace window_tests {

// While it lives, every accessibility event goes to this log instead of the platform. The
// first log switches accessibility on for the rest of the run, as a screen reader would.
class AccessibleEventLog {
 public:
  struct Event {
    const QObject* object;
    QAccessible::Event type;
    QString value;  // the new value of a value change, else empty
    // The name of what the event is about as it was when sent: a board square has no
    // QObject, only an interface.
    QString name;
    // A text update's text removed and text inserted, else empty.
    QString removed;
    QString inserted;
  };

  AccessibleEventLog();
  // Switches accessibility off again, as before any screen reader asked for it.
  static void SwitchOff();
  ~AccessibleEventLog();
  AccessibleEventLog(const AccessibleEventLog&) = delete;
  AccessibleEventLog& operator=(const AccessibleEventLog&) = delete;

  const std::vector<Event>& Events() const { return events_; }
  // The values announced for `object`, in order.
  std::vector<QString> ValuesOf(const QObject* object) const;
  // The names of what was given the focus, and of what was renamed, in order.
  std::vector<QString> Focused() const { return NamesOf(QAccessible::Focus); }
  std::vector<QString> Renamed() const { return NamesOf(QAccessible::NameChanged); }
  // The texts removed and inserted by each text update of `object`, as "removed > inserted".
  std::vector<QString> TextUpdatesOf(const QObject* object) const;
  // How many events of `type` were sent.
  int CountOf(QAccessible::Event type) const;
  void Clear() { events_.clear(); }

 private:
  static void Record(QAccessibleEvent* event);
  std::vector<QString> NamesOf(QAccessible::Event type) const;

  QAccessible::UpdateHandler previous_;
  std::vector<Event> events_;
};

// The accessible Name and Value of `object`, as a screen reader would ask for them.
QString AccessibleName(QObject* object);
QString AccessibleValue(QObject* object);

}  // namespace window_tests
