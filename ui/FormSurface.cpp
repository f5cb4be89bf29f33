// SPDX-License-Identifier: GPL-3.0-or-later
// The window's client area: the surface the controls sit on, which reports clicks on itself.
#include "ui/FormSurface.h"

#include <QMouseEvent>

namespace ui {

FormSurface::FormSurface(QWidget* parent) : QWidget(parent) {}

bool FormSurface::OnBareSurface(QPoint position) const {
  return rect().contains(position) && childAt(position) == nullptr;
}

void FormSurface::mousePressEvent(QMouseEvent* event) {
  pressedOnSurface_ = OnBareSurface(event->position().toPoint());
  event->accept();
}

void FormSurface::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = pressedOnSurface_ && OnBareSurface(event->position().toPoint());
  pressedOnSurface_ = false;
  event->accept();
  if (click) emit Clicked();
}

}  // namespace ui
