// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom keys of the main window: Ctrl++ and Ctrl+- step the window size.
#include "ui/WindowSizeShortcuts.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

#include "ui/WindowSizing.h"

namespace ui {

namespace {

WindowSize Bigger(WindowSize size) {
  return size == WindowSize::Normal ? WindowSize::Large : WindowSize::Largest;
}

WindowSize Smaller(WindowSize size) {
  return size == WindowSize::Largest ? WindowSize::Large : WindowSize::Normal;
}

// Shortcuts, not actions: each steps from whatever size there is, so no one item owns it.
void AddKeys(QWidget& window, WindowSizing& sizing, const char* name,
             const QList<QKeySequence>& keys, WindowSize (*next)(WindowSize)) {
  for (const QKeySequence& key : keys) {
    auto* shortcut = new QShortcut(key, &window);
    shortcut->setObjectName(QString::fromLatin1(name));
    QObject::connect(shortcut, &QShortcut::activated, &window, [&sizing, next] {
      // A size that would not fit the screen is greyed in the menu and skipped here: the
      // key then does nothing, rather than make the window smaller than it asked.
      const WindowSize size = next(sizing.CurrentWindowSize());
      if (sizing.SizeFitsScreen(size) || size == WindowSize::Normal) sizing.SetWindowSize(size);
    });
  }
}

}  // namespace

void AddWindowSizeShortcuts(QWidget& window, WindowSizing& sizing) {
  AddKeys(window, sizing, "windowSizeUp",
          {QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)}, &Bigger);
  AddKeys(window, sizing, "windowSizeDown", {QKeySequence(QKeySequence::ZoomOut)}, &Smaller);
}

}  // namespace ui
