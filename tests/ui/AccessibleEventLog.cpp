// SPDX-License-Identifier: GPL-3.0-or-later
// Window test helper: switches accessibility on and records what screen readers are told.
#include "AccessibleEventLog.h"

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <stdexcept>

namespace window_tests {

namespace {

// Routes Qt's accessibility events into a list that tests can query. Construction activates the
// platform's accessibility and swaps in a static handler; Qt passes that handler only the event,
// so `current` is how it finds the live log. Each event is copied into plain values as it arrives,
// and the queries filter those copies in arrival order. Destruction restores the earlier handler
// but leaves accessibility active, which is why `SwitchOff` is separate.
AccessibleEventLog* current = nullptr;

}  // namespace

AccessibleEventLog::AccessibleEventLog() {
  // Checked before anything changes, so a refused second log leaves the first one's handler and
  // `current` as they were.
  if (current != nullptr) throw std::logic_error("one accessibility log at a time");
  // Qt tells its accessibility layer nothing until a screen reader asks for it; on the
  // offscreen platform nothing ever asks, so the test does, through the platform layer.
  QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
  if (platform == nullptr) throw std::runtime_error("no accessibility on this platform");
  platform->setActive(true);
  current = this;
  // Installed after `current` is set, because `Record` drops whatever arrives while it is null.
  previous_ = QAccessible::installUpdateHandler(&AccessibleEventLog::Record);
}

void AccessibleEventLog::SwitchOff() {
  QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
  if (platform != nullptr) platform->setActive(false);
}

AccessibleEventLog::~AccessibleEventLog() {
  QAccessible::installUpdateHandler(previous_);
  current = nullptr;
}

void AccessibleEventLog::Record(QAccessibleEvent* event) {
  if (current == nullptr) return;
  Event entry{event->object(), event->type(), {}, {}, {}, {}};
  // The event's type tells which subclass it is, so each cast below must stay behind its own type
  // check.
  if (event->type() == QAccessible::ValueChanged) {
    entry.value = static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
  }
  if (event->type() == QAccessible::TextUpdated) {
    const auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
    entry.removed = update->textRemoved();
    entry.inserted = update->textInserted();
  }
  // The name is read now because the event lasts only for this call and the object may be renamed
  // later. Without an interface the name stays empty.
  if (QAccessibleInterface* face = event->accessibleInterface()) {
    entry.name = face->text(QAccessible::Name);
  }
  current->events_.push_back(entry);
}

std::vector<QString> AccessibleEventLog::NamesOf(QAccessible::Event type) const {
  std::vector<QString> names;
  for (const Event& event : events_) {
    if (event.type == type) names.push_back(event.name);
  }
  return names;
}

std::vector<QString> AccessibleEventLog::TextUpdatesOf(const QObject* object) const {
  std::vector<QString> updates;
  for (const Event& event : events_) {
    // Replacing "a" with "b" gives "a > b"; a pure insertion of "b" gives " > b".
    if (event.object == object && event.type == QAccessible::TextUpdated)
      updates.push_back(event.removed + QStringLiteral(" > ") + event.inserted);
  }
  return updates;
}

int AccessibleEventLog::CountOf(QAccessible::Event type) const {
  int count = 0;
  for (const Event& event : events_) count += event.type == type ? 1 : 0;
  return count;
}

std::vector<QString> AccessibleEventLog::ValuesOf(const QObject* object) const {
  std::vector<QString> values;
  for (const Event& event : events_) {
    if (event.object == object && event.type == QAccessible::ValueChanged)
      values.push_back(event.value);
  }
  return values;
}

QString AccessibleName(QObject* object) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
  // The marker keeps a missing interface distinct from an interface whose name is empty.
  return face == nullptr ? QStringLiteral("<none>") : face->text(QAccessible::Name);
}

QString AccessibleValue(QObject* object) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
  return face == nullptr ? QStringLiteral("<none>") : face->text(QAccessible::Value);
}

}  // namespace window_tests
