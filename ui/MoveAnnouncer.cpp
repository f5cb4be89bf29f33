// SPDX-License-Identifier: GPL-3.0-or-later
// "Announce Moves": what the game says to a screen reader after each turn, and when it says it.
#include "ui/MoveAnnouncer.h"

#include <QAccessible>
#include <QMetaObject>
#include <QWidget>

#include "ui/Accessibility.h"

namespace ui {

MoveAnnouncer::MoveAnnouncer(const engine::Match& match, QWidget* statusPanel)
    : QObject(statusPanel), match_(match), statusPanel_(statusPanel) {}

void MoveAnnouncer::SetChoice(std::optional<bool> on) {
  // Switched on, the player hears from here on, not the turns of before.
  if (!On()) announcer_.Skip(match_);
  choice_ = on;
}

bool MoveAnnouncer::On() const {
  return choice_.value_or(QAccessible::isActive());
}

void MoveAnnouncer::StripShown(const QString& text) {
  if (!On()) return;
  announcer_.StripShown(text.toStdString());
  QueueFlush();
}

void MoveAnnouncer::GameChanged() {
  if (!On()) {
    // Kept level with the game, so that a reader who comes later hears only what follows.
    announcer_.Skip(match_);
    return;
  }
  QueueFlush();
}

QString MoveAnnouncer::ResultAnnouncement(const QString& result) {
  if (!On()) {
    announcer_.Skip(match_);
    return {};
  }
  announcer_.ResultShown(result.toStdString());
  return QString::fromStdString(announcer_.Compose(match_));
}

void MoveAnnouncer::QueueFlush() {
  // Many changes in one event (a move's discs, scores, status and strip) make one sentence.
  if (flushQueued_) return;
  flushQueued_ = true;
  QMetaObject::invokeMethod(this, &MoveAnnouncer::Flush, Qt::QueuedConnection);
}

void MoveAnnouncer::Flush() {
  flushQueued_ = false;
  if (!On()) {
    announcer_.Skip(match_);
    return;
  }
  AnnounceThroughStatus(statusPanel_, QString::fromStdString(announcer_.Compose(match_)));
}

}  // namespace ui
