// SPDX-License-Identifier: GPL-3.0-or-later
// "Announce Moves": what the game says to a screen reader after each turn, and when it says it.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <optional>

#include "presenter/TurnAnnouncer.h"

class QWidget;
class QWindow;

namespace ui {

// Tells a screen reader, once an event of the game has been handled, what it changed: the
// sentences of engine::TurnAnnouncer, spoken through the status panel's notification
// (AnnounceThroughStatus), so that a player who cannot see the board hears each move, the
// discs it turned, the scores, whose move it is, every refusal and pass, and the result.
//
// The switch ("Announce Moves") is on by default exactly while a screen reader listens
// (QAccessible::isActive(), which Qt sets from the desktop's accessibility bus), and then
// follows the player's choice once they make one. Off, or with nobody listening, nothing at
// all is sent and the game is what it is without it. The match and the panel are borrowed
// and must outlive it.
//
// What follows a dialog (the game that Open Game opened) waits until the window has the
// keyboard back and a moment more: a dialog's closing sends a reader a burst of events, and
// Orca, behind with them when the window's focus arrives, throws away every notification
// still queued, this one too.
class MoveAnnouncer final : public QObject {
  Q_OBJECT

 public:
  MoveAnnouncer(const engine::Match& match, QWidget* statusPanel);

  // The player's choice: none follows whether a screen reader listens.
  void SetChoice(std::optional<bool> on);
  std::optional<bool> Choice() const { return choice_; }
  // Whether announcements are made now.
  bool On() const;

  // The strip showed `text`; the game changed (a turn, the status): said once the present
  // event has been handled, all in one announcement.
  void StripShown(const QString& text);
  void GameChanged();
  // The result box is about to show `result`: what has not been said yet, the result and
  // the final score, for the box to carry (readers read it as the box opens, and would cut
  // off an announcement made just before). Empty while announcements are off.
  QString ResultAnnouncement(const QString& result);

 private:
  void QueueFlush();
  void Flush();
  // How long an announcement due now should wait for the window to settle after a dialog.
  int HoldFor();
  void FocusMoved(QWindow* now);
  QWindow* OwnWindow() const;

  const engine::Match& match_;
  QWidget* statusPanel_;
  std::optional<bool> choice_;
  engine::TurnAnnouncer announcer_;
  bool flushQueued_ = false;
  QTimer hold_;
  // Whether another window of ours (a dialog) had the keyboard last, and since when a dialog
  // gave it up (`dialogClosed_`) and the window got it back from one (`returned_`); invalid
  // when that has not happened.
  bool dialogHadFocus_ = false;
  QElapsedTimer dialogClosed_;
  QElapsedTimer returned_;
};

}  // namespace ui
