// SPDX-License-Identifier: GPL-3.0-or-later
// Test helper: deals with the modal window that a call opens, so no test is left waiting on one.
#pragma once

#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <functional>

namespace ui::testing {

// Armed before a call that may open a modal window. The modal window's event loop fires a
// zero-interval timer, so the catcher runs exactly when something modal is up; if the call
// opens nothing modal, it never runs.
class ModalCatcher {
 public:
  // `handle` gets the active modal widget. Whatever is still open after it returns is closed.
  explicit ModalCatcher(std::function<void(QWidget*)> handle);
  ModalCatcher(const ModalCatcher&) = delete;
  ModalCatcher& operator=(const ModalCatcher&) = delete;

  bool Ran() const { return ran_; }

 private:
  void Run();

  std::function<void(QWidget*)> handle_;
  QTimer timer_;
  bool ran_ = false;
};

// What a caught message box showed.
struct CaughtMessage {
  bool caught = false;
  QString text;
  QString title;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// A catcher that records a message box and closes it with its OK button.
class MessageBoxCatcher {
 public:
  MessageBoxCatcher();
  const CaughtMessage& Message() const { return message_; }
  bool SawOtherModal() const { return sawOtherModal_; }

 private:
  CaughtMessage message_;
  bool sawOtherModal_ = false;
  ModalCatcher catcher_;
};

}  // namespace ui::testing
