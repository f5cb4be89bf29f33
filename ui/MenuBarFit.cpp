// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar's font, shrunk where a translation's menus would not fit in one row.
#include "ui/MenuBarFit.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenuBar>
#include <algorithm>

#include "ui/TextFit.h"

namespace ui {

void MenuBarFit::Fit(QMenuBar& bar, int width) {
  const bool translated = QCoreApplication::translate("ui::Menu", "&Game") != "&Game";
  if (!translated && !shrunk_) return;
  if (!own_) own_ = bar.font();
  // Laid out at the row's width, as the window's layout will lay it out.
  const auto fits = [&bar, width](const QFont& font) {
    bar.setFont(font);
    bar.resize(width, bar.heightForWidth(width));
    const QRect inside = bar.rect();
    const QList<QAction*> actions = bar.actions();
    return std::all_of(actions.begin(), actions.end(), [&bar, &inside](QAction* action) {
      const QRect place = bar.actionGeometry(action);
      return !action->isVisible() || (!place.isEmpty() && inside.contains(place));
    });
  };
  const QFont fitted = translated ? ShrunkToFit(*own_, fits) : *own_;
  bar.setFont(fitted);
  shrunk_ = fitted != *own_;
}

}  // namespace ui
