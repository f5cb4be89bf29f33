// SPDX-License-Identifier: GPL-3.0-or-later
// Opens the About box modally and destroys it when it closes.
#include <QPointer>
#include <utility>

#include "ui/about/AboutBox.h"
#include "ui/about/DesktopLinkOpener.h"

namespace ui {

void RunAboutBox(QWidget* parent, LinkOpener opener) {
  // Guarded, since the parent may be destroyed while the box's event loop runs and take it along.
  QPointer<AboutBox> box = new AboutBox(std::move(opener), parent);
  box->exec();
  delete box.data();
}

void ShowAboutBox(QWidget* parent) {
  RunAboutBox(parent, OpenLinkOnDesktop);
}

}  // namespace ui
