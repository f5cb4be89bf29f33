// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window tells screen readers: its controls' names and texts, and their changes.
#include "ui/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMetaObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <deque>

namespace ui {

namespace {

// A control read as text: its accessible name says what it is, its text (and Value) is what
// it shows now, read through `read` each time so that nothing cached can fall behind the
// game; `locate` gives each character's place in the widget, where it is drawn. Nothing in
// it can be selected or edited; the caret stays at 0.
class ShownText : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  using Reader = QString (*)(const QWidget&);
  using Locator = QRect (*)(const QWidget&, int offset);

  ShownText(QWidget* widget, QAccessible::Role role, Reader read, Locator locate)
      : QAccessibleWidget(widget, role), read_(read), locate_(locate), told_(Shown()) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QString text(QAccessible::Text type) const override {
    if (type == QAccessible::Value) return Shown();
    return QAccessibleWidget::text(type);
  }

  // A control hidden in a shown window (the strip while it has nothing to say) stays
  // "visible", with no extent and no text: readers are told, as it shows again, only that it
  // is showing, so one that had noted it invisible (the strip starts hidden) would leave it
  // out of its review of the window for good. With no extent it is left out while hidden.
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (state.invisible && widget()->window()->isVisible()) state.invisible = false;
    return state;
  }
  QRect rect() const override {
    return widget()->isVisible() ? QAccessibleWidget::rect() : QRect();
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
  // In screen coordinates, as readers ask; nothing while the control is hidden.
  QRect characterRect(int offset) const override {
    const QWidget* shown = widget();
    if (!shown->isVisible() || offset < 0 || offset >= characterCount()) return {};
    const QRect box = locate_(*shown, offset);
    return QRect(shown->mapToGlobal(box.topLeft()), box.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    for (int offset = 0; offset < characterCount(); ++offset) {
      if (characterRect(offset).contains(point)) return offset;
    }
    return -1;
  }
  void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override {}
  QString attributes(int /*offset*/, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
  }

  // Says, once the present event has been handled, that the text went from what was last
  // said to the latest `now`: the old text removed and the new one put in its place. Many
  // changes in one event (a game replayed, say) are one update, so that a reader is not
  // flooded with texts nobody saw.
  void Tell(const QString& now) {
    latest_ = now;
    if (tellQueued_) return;
    tellQueued_ = true;
    QWidget* shown = widget();
    QMetaObject::invokeMethod(
        shown,
        [shown] {
          if (auto* text = dynamic_cast<ShownText*>(QAccessible::queryAccessibleInterface(shown)))
            text->TellLatest();
        },
        Qt::QueuedConnection);
  }
  void Remember(const QString& now) {
    told_ = now;
    latest_ = now;
  }
  bool ChangedSinceTold() const { return Shown() != latest_; }
  QString Shown() const { return read_(*widget()); }

 private:
  void TellLatest() {
    tellQueued_ = false;
    QAccessibleTextUpdateEvent update(object(), 0, told_, latest_);
    QAccessible::updateAccessibility(&update);
    told_ = latest_;
  }

  Reader read_;
  Locator locate_;
  QString told_;
  QString latest_;
  bool tellQueued_ = false;
};

// One announcement: a notification inside the status bar, never drawn, whose name is its
// text. Each announcement is a new one, so that a reader that reads it a moment late still
// reads its own text, not a later one's.
class Announcement final : public QAccessibleInterface {
 public:
  Announcement(QWidget* panel, QString text) : panel_(panel), text_(std::move(text)) {}

  bool isValid() const override { return panel_ != nullptr; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    return panel_ == nullptr ? nullptr : panel_->window()->windowHandle();
  }
  QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(panel_.data());
  }
  QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
  QString text(QAccessible::Text type) const override {
    return type == QAccessible::Name ? text_ : QString();
  }
  void setText(QAccessible::Text /*type*/, const QString& /*text*/) override {}
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.invisible = true;
    state.readOnly = true;
    return state;
  }

 private:
  QPointer<QWidget> panel_;
  QString text_;
};

// The status panel: its lines as text, and the latest announcement as its child.
class StatusBarText final : public ShownText {
 public:
  StatusBarText(QWidget* panel, Reader read, Locator locate)
      : ShownText(panel, QAccessible::StatusBar, read, locate) {}
  ~StatusBarText() override {
    for (const QAccessible::Id id : announcements_) QAccessible::deleteAccessibleInterface(id);
  }
  StatusBarText(const StatusBarText&) = delete;
  StatusBarText& operator=(const StatusBarText&) = delete;

  int childCount() const override { return announcements_.empty() ? 0 : 1; }
  QAccessibleInterface* child(int index) const override {
    if (index != 0 || announcements_.empty()) return nullptr;
    return QAccessible::accessibleInterface(announcements_.back());
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child != nullptr && child == this->child(0) ? 0 : -1;
  }

  void Announce(const QString& text) {
    auto* announcement = new Announcement(widget(), text);
    announcements_.push_back(QAccessible::registerAccessibleInterface(announcement));
    // A reader may still be reading the last few; older ones are let go.
    if (announcements_.size() > KeptAnnouncements) {
      QAccessible::deleteAccessibleInterface(announcements_.front());
      announcements_.pop_front();
    }
    QAccessibleEvent shown(announcement, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
  }

 private:
  static constexpr size_t KeptAnnouncements = 8;
  std::deque<QAccessible::Id> announcements_;
};

ShownText* ShownTextOf(QObject* object) {
  return dynamic_cast<ShownText*>(QAccessible::queryAccessibleInterface(object));
}

AccessibleBoardEvents* TableOf(QWidget* board) {
  return dynamic_cast<AccessibleBoardEvents*>(QAccessible::queryAccessibleInterface(board));
}

}  // namespace

QAccessibleInterface* ReadableTextInterface(QWidget* widget, ShownTextReader read,
                                            ShownTextLocator locate) {
  return new ShownText(widget, QAccessible::StaticText, read, locate);
}

QAccessibleInterface* StatusBarInterface(QWidget* panel, ShownTextReader read,
                                         ShownTextLocator locate) {
  return new StatusBarText(panel, read, locate);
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
  // Text is what these controls have; a value change would be the wrong event, one that a
  // reader has no value interface to read it from.
  if (text != nullptr) text->Tell(value);
}

void AnnounceIfChanged(QObject* object) {
  if (!QAccessible::isActive()) return;
  ShownText* text = ShownTextOf(object);
  if (text == nullptr || !text->ChangedSinceTold()) return;
  AnnounceValue(object, text->Shown());
}

void AnnounceBoardCursor(QWidget* board) {
  if (!QAccessible::isActive()) return;
  if (AccessibleBoardEvents* table = TableOf(board)) table->CursorChanged();
}

void AnnounceBoardChange(QWidget* board) {
  if (!QAccessible::isActive()) return;
  if (AccessibleBoardEvents* table = TableOf(board)) table->QueueComparison();
}

void AnnounceThroughStatus(QWidget* panel, const QString& text) {
  if (!QAccessible::isActive() || text.isEmpty()) return;
  if (auto* status = dynamic_cast<StatusBarText*>(QAccessible::queryAccessibleInterface(panel))) {
    status->Announce(text);
  }
}

}  // namespace ui
