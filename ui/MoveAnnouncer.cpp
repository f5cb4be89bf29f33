// SPDX-License-Identifier: GPL-3.0-or-later
// "Announce Moves": what the game says to a screen reader after each turn, and when it says it.
#include "ui/MoveAnnouncer.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QMetaObject>
#include <QWidget>
#include <QWindow>

#include "ui/Accessibility.h"

namespace ui {
namespace {

// After the window has the keyboard back from a dialog, the reader's time to take in the
// dialog's closing and the focus's return; a player hears the focus first in any case.
constexpr int SettleMilliseconds = 500;
// Between a dialog's closing and the window's getting the keyboard, how often to look, and
// how long to wait at most before announcing anyway (a window manager that never gives it).
constexpr int LookAgainMilliseconds = 50;
constexpr int LongestWaitMilliseconds = 2000;

}  // namespace

MoveAnnouncer::MoveAnnouncer(const engine::Match& match, QWidget* statusPanel)
    : QObject(statusPanel), match_(match), statusPanel_(statusPanel) {
  hold_.setSingleShot(true);
  connect(&hold_, &QTimer::timeout, this, &MoveAnnouncer::Flush);
  connect(qApp, &QGuiApplication::focusWindowChanged, this, &MoveAnnouncer::FocusMoved);
  QWindow* focus = QGuiApplication::focusWindow();
  dialogHadFocus_ = focus != nullptr && focus != OwnWindow();
}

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

QWindow* MoveAnnouncer::OwnWindow() const {
  return statusPanel_->window()->windowHandle();
}

void MoveAnnouncer::FocusMoved(QWindow* now) {
  // The focus window is always one of this program's, or none (another program has it).
  if (now != nullptr && now != OwnWindow()) {
    dialogHadFocus_ = true;  // a dialog, a message box, a list that pops up
    dialogClosed_.invalidate();
    return;
  }
  if (!dialogHadFocus_) return;  // the window itself gains or loses it: nothing to wait for
  if (now == nullptr) {
    if (!dialogClosed_.isValid()) dialogClosed_.start();  // the window's turn comes next
    return;
  }
  dialogHadFocus_ = false;
  dialogClosed_.invalidate();
  returned_.start();
}

int MoveAnnouncer::HoldFor() {
  QWindow* focus = QGuiApplication::focusWindow();
  if (focus == nullptr && dialogHadFocus_) {
    // A dialog's window destroyed as it closed leaves no focus, and no signal of it.
    if (!dialogClosed_.isValid()) dialogClosed_.start();
    if (dialogClosed_.elapsed() < LongestWaitMilliseconds) return LookAgainMilliseconds;
  }
  if (focus != nullptr && focus == OwnWindow() && returned_.isValid() &&
      returned_.elapsed() < SettleMilliseconds) {
    return SettleMilliseconds - static_cast<int>(returned_.elapsed());
  }
  return 0;
}

void MoveAnnouncer::Flush() {
  flushQueued_ = false;
  if (!On()) {
    announcer_.Skip(match_);
    return;
  }
  if (const int wait = HoldFor(); wait > 0) {
    hold_.start(wait);
    return;
  }
  hold_.stop();
  AnnounceThroughStatus(statusPanel_, QString::fromStdString(announcer_.Compose(match_)));
}

}  // namespace ui
