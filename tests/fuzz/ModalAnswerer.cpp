// SPDX-License-Identifier: GPL-3.0-or-later
// Answers every modal window the moment it opens, as a user closing it would.
#include "ModalAnswerer.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>

namespace window_driving {

ModalAnswerer::ModalAnswerer(WhileOpen whileOpen) : whileOpen_(std::move(whileOpen)) {
  timer_.setInterval(0);
  QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
  timer_.start();
}

void ModalAnswerer::Look() {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr || !modal->isVisible() || modal == handling_) return;
  if (whileOpen_) {
    // A timer is not called again while its own call runs, so modal windows opened inside
    // WhileOpen are answered by one of their own.
    QTimer inner;
    inner.setInterval(0);
    QObject::connect(&inner, &QTimer::timeout, [this] { Look(); });
    inner.start();
    QWidget* outer = handling_;
    handling_ = modal;
    whileOpen_(modal);
    handling_ = outer;
  }
  if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    ++messageBoxes_;
    lastTitle_ = box->windowTitle();
    lastText_ = box->text();
    box->done(QMessageBox::Ok);
    return;
  }
  ++otherModals_;
  modal->close();
}

}  // namespace window_driving
