// SPDX-License-Identifier: GPL-3.0-or-later
// The modal result box: the game's result, with its title, an information icon and OK.
#include "ui/ResultBox.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QSpacerItem>

namespace ui {

int TitleBarWidth(const QString& title) {
  QFont font = QApplication::font("QMdiSubWindowTitleBar");
  font.setBold(true);
  const QFontMetrics metrics(font);
  const int bar = metrics.height() + 8;
  return metrics.horizontalAdvance(title) + 5 * bar;
}

void ShowResultBox(QWidget* parent, const QString& text, const QString& title,
                   const QString& spoken) {
  QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
  // A message box sizes itself to its text and keeps no minimum width of its own; an empty
  // row as wide as the title bar needs widens it.
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    grid->addItem(
        new QSpacerItem(TitleBarWidth(title), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
        grid->rowCount(), 0, 1, grid->columnCount());
  }
  if (!spoken.isEmpty()) {
    // Readers say a box's message by the name of its label, which is its text unless told
    // otherwise; the label's own object name has been the same in every Qt since 4.
    if (auto* message = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
      message->setAccessibleName(spoken);
    } else {
      box.setAccessibleDescription(spoken);
    }
  }
  box.exec();
}

}  // namespace ui
