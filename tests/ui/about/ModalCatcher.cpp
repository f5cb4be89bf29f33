// SPDX-License-Identifier: GPL-3.0-or-later
// Test helper: deals with the modal window that a call opens, so no test is left waiting on one.
#include "ModalCatcher.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <utility>

namespace ui::testing {

ModalCatcher::ModalCatcher(std::function<void(QWidget*)> handle) : handle_(std::move(handle)) {
  timer_.setSingleShot(true);
  timer_.setInterval(0);
  QObject::connect(&timer_, &QTimer::timeout, [this] { Run(); });
  timer_.start();
}

void ModalCatcher::Run() {
  const QPointer<QWidget> modal = QApplication::activeModalWidget();
  if (modal.isNull()) {
    // The modal loop has not shown its window yet; look again on its next turn.
    timer_.start();
    return;
  }
  ran_ = true;
  handle_(modal);
  if (!modal.isNull() && modal->isVisible()) {
    if (auto* dialog = qobject_cast<QDialog*>(modal.data())) {
      dialog->reject();
    } else {
      modal->close();
    }
  }
}

MessageBoxCatcher::MessageBoxCatcher()
    : catcher_([this](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box == nullptr) {
          sawOtherModal_ = true;
          return;
        }
        message_ = {true, box->text(), box->windowTitle(), box->icon()};
        box->done(QMessageBox::Ok);
      }) {}

}  // namespace ui::testing
