// SPDX-License-Identifier: GPL-3.0-or-later
// The window's controls as screen readers see them: the factory of their QAccessible interfaces.
#include "ui/AccessibleInterfaces.h"

#include <QAccessible>
#include <QStringList>

#include "ui/Accessibility.h"
#include "ui/AccessibleBoard.h"
#include "ui/BoardView.h"
#include "ui/ReadableLabel.h"
#include "ui/StatusPanel.h"

namespace ui {

namespace {

// Turns three kinds of widget into QAccessible interfaces. Qt hands MakeInterface a class name and
// an object; the board gets its own table, while the two text controls share generic interfaces
// fed by these small readers. The readers' casts are unchecked and hold only because MakeInterface
// pairs each reader with its class.
QString StatusText(const QWidget& panel) {
  return static_cast<const StatusPanel&>(panel).Lines().join(QLatin1Char('\n'));
}

QRect StatusCharacter(const QWidget& panel, int offset) {
  return static_cast<const StatusPanel&>(panel).CharacterRect(offset);
}

QString LabelText(const QWidget& label) {
  return static_cast<const ReadableLabel&>(label).text();
}

QRect LabelCharacter(const QWidget& label, int offset) {
  return static_cast<const ReadableLabel&>(label).CharacterRect(offset);
}

QAccessibleInterface* MakeInterface(const QString& key, QObject* object) {
  // Keys are the meta-object's class names, namespace included, so renaming a class without its
  // string here silently loses its interface.
  if (key == QLatin1String("ui::BoardView")) {
    return new AccessibleBoard(static_cast<BoardView*>(object));
  }
  if (key == QLatin1String("ui::StatusPanel")) {
    return StatusBarInterface(static_cast<QWidget*>(object), &StatusText, &StatusCharacter);
  }
  if (key == QLatin1String("ui::ReadableLabel")) {
    return ReadableTextInterface(static_cast<QWidget*>(object), &LabelText, &LabelCharacter);
  }
  // Null lets Qt go on to other factories and base class names.
  return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() {
  // The static's initialiser runs on the first call alone.
  static const bool installed = [] {
    QAccessible::installFactory(&MakeInterface);
    return true;
  }();
  (void)installed;
}

}  // namespace ui
