// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom keys of the main window: Ctrl++ and Ctrl+- step the window size, Ctrl+0 resets it.
#include "ui/WindowSizeShortcuts.h"

#include <QKeySequence>
#include <QShortcut>

#include "ui/GameWindow.h"

namespace ui {

namespace {

WindowSize Bigger(WindowSize size) {
  return size == WindowSize::Normal ? WindowSize::Large : WindowSize::Largest;
}

WindowSize Smaller(WindowSize size) {
  return size == WindowSize::Largest ? WindowSize::Large : WindowSize::Normal;
}

// Shortcuts, not actions: they belong to no menu, and the menus' items keep no keys.
void AddKeys(GameWindow& window, const char* name, const QList<QKeySequence>& keys,
             WindowSize (*next)(WindowSize)) {
  for (const QKeySequence& key : keys) {
    auto* shortcut = new QShortcut(key, &window);
    shortcut->setObjectName(QString::fromLatin1(name));
    QObject::connect(shortcut, &QShortcut::activated, &window,
                     [&window, next] { window.SetWindowSize(next(window.CurrentWindowSize())); });
  }
}

}  // namespace

void AddWindowSizeShortcuts(GameWindow& window) {
  AddKeys(window, "windowSizeUp",
          {QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)}, &Bigger);
  AddKeys(window, "windowSizeDown", {QKeySequence(QKeySequence::ZoomOut)}, &Smaller);
  AddKeys(window, "windowSizeNormal", {QKeySequence(Qt::CTRL | Qt::Key_0)},
          [](WindowSize) { return WindowSize::Normal; });
}

}  // namespace ui
