// SPDX-License-Identifier: GPL-3.0-or-later
// A label that stands for a link: it holds its target and reports hovering and clicks.
#include "ui/about/LinkLabel.h"

#include <QMouseEvent>
#include <utility>

namespace ui {

LinkLabel::LinkLabel(const QString& caption, QUrl target, QWidget* parent)
    : QLabel(caption, parent), target_(std::move(target)) {
  // Plain text, so a caption is never taken for markup or for a link of its own.
  setTextFormat(Qt::PlainText);
  setTextInteractionFlags(Qt::NoTextInteraction);
  setOpenExternalLinks(false);
  setCursor(Qt::PointingHandCursor);
  setMouseTracking(true);
  setToolTip(target_.toString());
}

void LinkLabel::SetUnderlined(bool underlined) {
  if (font().underline() == underlined) return;
  QFont changed = font();
  changed.setUnderline(underlined);
  setFont(changed);
}

void LinkLabel::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  emit Hovered();
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QLabel::mousePressEvent(event);
    return;
  }
  pressed_ = true;
  event->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QLabel::mouseReleaseEvent(event);
    return;
  }
  const bool wasPressed = std::exchange(pressed_, false);
  event->accept();
  if (wasPressed && rect().contains(event->position().toPoint())) emit Clicked();
}

}  // namespace ui
