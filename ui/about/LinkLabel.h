// SPDX-License-Identifier: GPL-3.0-or-later
// A label that stands for a link: it holds its target and reports hovering and clicks.
#pragma once

#include <QLabel>
#include <QUrl>

namespace ui {

// Shows its caption as plain text with the pointing-hand pointer. It opens nothing itself: the
// window that owns it decides what a hover or a click does.
class LinkLabel : public QLabel {
  Q_OBJECT

 public:
  LinkLabel(const QString& caption, QUrl target, QWidget* parent);

  const QUrl& Target() const { return target_; }
  bool IsUnderlined() const { return font().underline(); }
  void SetUnderlined(bool underlined);

 signals:
  // The pointer moved over the label.
  void Hovered();
  // The left button was pressed and released over the label.
  void Clicked();

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QUrl target_;
  bool pressed_ = false;
};

}  // namespace ui
