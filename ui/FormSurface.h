// SPDX-License-Identifier: GPL-3.0-or-later
// The window's client area: the surface the controls sit on, which reports clicks on itself.
#pragma once

#include <QWidget>

namespace ui {

// A click counts only when the button went down and came up on the bare surface, not on
// any control: controls pass their unused mouse events up to here, and those must not look
// like a click on the window.
class FormSurface final : public QWidget {
  Q_OBJECT

 public:
  explicit FormSurface(QWidget* parent);

 signals:
  void Clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool OnBareSurface(QPoint position) const;

  bool pressedOnSurface_ = false;
};

}  // namespace ui
