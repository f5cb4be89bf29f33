// SPDX-License-Identifier: GPL-3.0-or-later
// The window's menus, built from the menu table: the actions by id, and their refresh.
#include "ui/GameMenus.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <stdexcept>

namespace ui {

namespace {

// Escape in a menu of the menu bar closes it and leaves the bar waiting for keys with no
// item drawn as chosen, so that the arrow keys meant for the board would open menus. A
// second Escape to the bar lets it go and gives the keys back to where they were: this
// sends that second Escape once the menu has closed. Escape in a submenu still goes back
// to the menu it came from.
class LeaveBarOnEscape final : public QObject {
 public:
  explicit LeaveBarOnEscape(QMenuBar& bar) : QObject(&bar), bar_(&bar) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
      QPointer<QMenuBar> bar = bar_;
      QMetaObject::invokeMethod(
          bar_,
          [bar] {
            if (bar == nullptr || QApplication::activePopupWidget() != nullptr) return;
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(bar, &escape);
          },
          Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QMenuBar* bar_;
};

}  // namespace

GameMenus::GameMenus(QMenuBar& bar, const std::vector<MenuRow>& table, const Run& run)
    : table_(table) {
  auto* leaveOnEscape = new LeaveBarOnEscape(bar);
  for (const MenuRow& row : table) {
    QMenu* parent = row.parent ? Menu(*row.parent) : nullptr;
    if (row.parent && parent == nullptr) {
      throw std::logic_error("a menu row comes before the menu it belongs to");
    }
    const QString name = QString::fromLatin1(row.objectName);
    const QString caption = QCoreApplication::translate("ui::Menu", row.caption);
    const size_t slot = static_cast<size_t>(row.id);
    switch (row.kind) {
      case MenuRow::Kind::Separator:
        (parent != nullptr ? parent->addSeparator() : bar.addSeparator())->setObjectName(name);
        break;
      case MenuRow::Kind::Menu: {
        QWidget* owner = parent != nullptr ? static_cast<QWidget*>(parent) : &bar;
        auto* menu = new QMenu(caption, owner);
        menu->setObjectName(name);
        menu->menuAction()->setObjectName(name);
        if (parent != nullptr) {
          parent->addMenu(menu);
        } else {
          bar.addMenu(menu);
          menu->installEventFilter(leaveOnEscape);
        }
        if (row.command != nullptr) {
          QObject::connect(menu, &QMenu::aboutToShow, menu, [run, &row] { run(row); });
        }
        menus_[slot] = menu;
        actions_[slot] = menu->menuAction();
        break;
      }
      case MenuRow::Kind::Item: {
        QAction* action = parent != nullptr ? parent->addAction(caption) : bar.addAction(caption);
        action->setObjectName(name);
        action->setCheckable(row.checkable);
        if (row.shortcut[0] != '\0')
          action->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut)));
        QObject::connect(action, &QAction::triggered, action, [run, &row] { run(row); });
        actions_[slot] = action;
        break;
      }
    }
  }
}

void GameMenus::Refresh(const engine::MenuState& state, const QWidget& window) const {
  for (const MenuRow& row : table_) {
    // A separator stores no action in its slot, so there is nothing to look up or set.
    if (row.kind == MenuRow::Kind::Separator) continue;
    QAction* action = Action(row.id);
    const engine::MenuItem& item = state[row.id];
    // A checkable action flips its own mark when triggered; only the game may decide it.
    if (row.checkable) action->setChecked(row.checkedIn ? row.checkedIn(window) : item.Checked);
    // Disabling an action also silences its shortcut.
    action->setEnabled(row.enabledIn ? row.enabledIn(window) : item.Enabled);
  }
}

}  // namespace ui
