// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window tells screen readers: its controls' names and texts, and their changes.
#include "ui/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QStringList>

#include "ui/BoardView.h"
#include "ui/ReadableLabel.h"
#include "ui/StatusPanel.h"

namespace ui {

namespace {

// A control whose name is its accessible name and whose value is what it shows now, read
// through `show` each time, so that nothing is cached that could fall behind the game.
template <class Widget>
class ShownValueInterface final : public QAccessibleWidget {
 public:
  using Reader = QString (*)(const Widget&);

  ShownValueInterface(Widget* widget, QAccessible::Role role, Reader read)
      : QAccessibleWidget(widget, role), read_(read) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return read_(*static_cast<const Widget*>(widget()));
    return QAccessibleWidget::text(t);
  }

 private:
  Reader read_;
};

QString BoardValue(const BoardView& board) {
  return board.CursorDescription();
}

QString StatusValue(const StatusPanel& panel) {
  return panel.Lines().join(QLatin1Char('\n'));
}

QString LabelValue(const ReadableLabel& label) {
  return label.text();
}

QAccessibleInterface* MakeInterface(const QString& key, QObject* object) {
  if (key == QLatin1String("ui::BoardView")) {
    return new ShownValueInterface<BoardView>(static_cast<BoardView*>(object), QAccessible::Canvas,
                                              &BoardValue);
  }
  if (key == QLatin1String("ui::StatusPanel")) {
    return new ShownValueInterface<StatusPanel>(static_cast<StatusPanel*>(object),
                                                QAccessible::StaticText, &StatusValue);
  }
  if (key == QLatin1String("ui::ReadableLabel")) {
    return new ShownValueInterface<ReadableLabel>(static_cast<ReadableLabel*>(object),
                                                  QAccessible::StaticText, &LabelValue);
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() {
  static const bool installed = [] {
    QAccessible::installFactory(&MakeInterface);
    return true;
  }();
  (void)installed;
}

void AnnounceValue(QObject* object, const QString& value) {
  if (!QAccessible::isActive()) return;
  QAccessibleValueChangeEvent event(object, value);
  QAccessible::updateAccessibility(&event);
}

}  // namespace ui
