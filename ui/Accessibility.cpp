// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window tells screen readers: its controls' names and texts, and their changes.
#include "ui/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QStringList>
#include <algorithm>

#include "ui/AccessibleBoard.h"
#include "ui/BoardView.h"
#include "ui/ReadableLabel.h"
#include "ui/StatusPanel.h"

namespace ui {

namespace {

// A control read as text: its accessible name says what it is, its text (and Value) is what
// it shows now, read through `read` each time so that nothing cached can fall behind the
// game. Nothing in it can be selected or edited; the caret stays at 0.
class ShownText final : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  using Reader = QString (*)(const QWidget&);

  ShownText(QWidget* widget, QAccessible::Role role, Reader read)
      : QAccessibleWidget(widget, role), read_(read), told_(Shown()) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text type) const override {
    if (type == QAccessible::Value) return Shown();
    return QAccessibleWidget::text(type);
  }

  QString text(int startOffset, int endOffset) const override {
    const QString shown = Shown();
    const auto count = static_cast<int>(shown.size());
    const int start = std::clamp(startOffset, 0, count);
    const int end = endOffset < 0 ? count : std::clamp(endOffset, start, count);
    return shown.mid(start, end - start);
  }
  int characterCount() const override { return static_cast<int>(Shown().size()); }
  void selection(int /*selectionIndex*/, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = 0;
  }
  int selectionCount() const override { return 0; }
  void addSelection(int /*startOffset*/, int /*endOffset*/) override {}
  void removeSelection(int /*selectionIndex*/) override {}
  void setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int /*position*/) override {}
  QRect characterRect(int /*offset*/) const override { return {}; }
  int offsetAtPoint(const QPoint& /*point*/) const override { return -1; }
  void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}
  QString attributes(int /*offset*/, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
  }

  // Says that the text went from what was last said to `now`: the old text removed and the
  // new one put in its place, which a screen reader speaks.
  void Tell(const QString& now) {
    QAccessibleTextUpdateEvent update(object(), 0, told_, now);
    QAccessible::updateAccessibility(&update);
    told_ = now;
  }
  void Remember(const QString& now) { told_ = now; }
  bool ChangedSinceTold() const { return Shown() != told_; }
  QString Shown() const { return read_(*widget()); }

 private:
  Reader read_;
  QString told_;
};

QString StatusText(const QWidget& panel) {
  return static_cast<const StatusPanel&>(panel).Lines().join(QLatin1Char('\n'));
}

QString LabelText(const QWidget& label) {
  return static_cast<const ReadableLabel&>(label).text();
}

QAccessibleInterface* MakeInterface(const QString& key, QObject* object) {
  if (key == QLatin1String("ui::BoardView")) {
    return new AccessibleBoard(static_cast<BoardView*>(object));
  }
  if (key == QLatin1String("ui::StatusPanel")) {
    return new ShownText(static_cast<QWidget*>(object), QAccessible::StaticText, &StatusText);
  }
  if (key == QLatin1String("ui::ReadableLabel")) {
    return new ShownText(static_cast<QWidget*>(object), QAccessible::StaticText, &LabelText);
  }
  return nullptr;
}

ShownText* ShownTextOf(QObject* object) {
  return dynamic_cast<ShownText*>(QAccessible::queryAccessibleInterface(object));
}

AccessibleBoard* TableOf(BoardView* board) {
  return dynamic_cast<AccessibleBoard*>(QAccessible::queryAccessibleInterface(board));
}

}  // namespace

void InstallAccessibleInterfaces() {
  static const bool installed = [] {
    QAccessible::installFactory(&MakeInterface);
    return true;
  }();
  (void)installed;
}

QString SquareName(int row, int col) {
  return QChar(u'A' + (col - 1)) + QString::number(row);
}

void AnnounceValue(QObject* object, const QString& value) {
  ShownText* text = ShownTextOf(object);
  if (!QAccessible::isActive()) {
    // Nobody listens yet; a screen reader that comes later is told changes from here on.
    if (text != nullptr) text->Remember(value);
    return;
  }
  QAccessibleValueChangeEvent event(object, value);
  QAccessible::updateAccessibility(&event);
  if (text != nullptr) text->Tell(value);
}

void AnnounceIfChanged(QObject* object) {
  if (!QAccessible::isActive()) return;
  ShownText* text = ShownTextOf(object);
  if (text == nullptr || !text->ChangedSinceTold()) return;
  AnnounceValue(object, text->Shown());
}

void AnnounceBoardCursor(BoardView* board) {
  if (!QAccessible::isActive()) return;
  if (AccessibleBoard* table = TableOf(board)) table->CursorChanged();
}

void AnnounceBoardChange(BoardView* board) {
  if (!QAccessible::isActive()) return;
  if (AccessibleBoard* table = TableOf(board)) table->QueueComparison();
}

}  // namespace ui
