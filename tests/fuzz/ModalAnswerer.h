// SPDX-License-Identifier: GPL-3.0-or-later
// Answers every modal window the moment it opens, as a user closing it would.
#pragma once

#include <QString>
#include <QTimer>
#include <functional>

class QWidget;

namespace window_driving {

// While it lives, a zero-interval timer (which also fires inside a modal window's own event
// loop) closes each modal window: a message box with its default button, anything else (the
// About box) by closing it. Only counts and the last box are kept, so a long run does not grow.
class ModalAnswerer {
 public:
  // Runs while a modal window is open, before it is answered: what the user lets happen
  // meanwhile. It may open further modal windows, which are answered in turn.
  using WhileOpen = std::function<void(QWidget* modal)>;

  explicit ModalAnswerer(WhileOpen whileOpen = {});
  ModalAnswerer(const ModalAnswerer&) = delete;
  ModalAnswerer& operator=(const ModalAnswerer&) = delete;

  long MessageBoxes() const { return messageBoxes_; }
  long OtherModals() const { return otherModals_; }
  const QString& LastTitle() const { return lastTitle_; }
  const QString& LastText() const { return lastText_; }

 private:
  void Look();

  WhileOpen whileOpen_;
  QWidget* handling_ = nullptr;  // the modal window whose WhileOpen runs now
  QTimer timer_;
  long messageBoxes_ = 0;
  long otherModals_ = 0;
  QString lastTitle_;
  QString lastText_;
};

}  // namespace window_driving
