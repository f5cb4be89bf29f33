// SPDX-License-Identifier: GPL-3.0-or-later
// GameWindow's "Fit to Window" mode: a resizable window whose layout scales to fill it.
#include <QMenuBar>
#include <QScreen>

#include "ui/FitToWindow.h"
#include "ui/FormSurface.h"
#include "ui/GameWindow.h"

namespace ui {

namespace {

constexpr Qt::WindowFlags FixedWindowFlags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

}  // namespace

void GameWindow::SetFitToWindow(bool fit) {
  if (fit == fit_) return;
  if (!fit) {
    SetWindowSize(scale_.Which());  // leaves the mode, at the nearest size below
    return;
  }
  fit_ = true;
  SetWindowFlagsKeepingItShown(FixedWindowFlags | Qt::WindowMaximizeButtonHint);
  const QSize smallest =
      WindowScale::Fitted(SmallestFitFactor, {}).Extent(LayoutWidthTwips, LayoutHeightTwips);
  surface_->setMinimumSize(smallest);
  surface_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  setMinimumSize(smallest.width(), smallest.height() + menuBar()->heightForWidth(smallest.width()));
  LimitToScreen();
  // The window keeps its size, and so its layout, until it is resized.
  FitToSurface();
  KeepOnScreen();
  RefreshMenus();  // the Window Size marks follow the mode, whichever way it was changed
}

void GameWindow::LeaveFitToWindow() {
  fit_ = false;
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  const Qt::WindowStates enlarged = Qt::WindowMaximized | Qt::WindowFullScreen;
  if (windowState() & enlarged) setWindowState(windowState() & ~enlarged);
  SetWindowFlagsKeepingItShown(FixedWindowFlags);
}

void GameWindow::SetWindowFlagsKeepingItShown(Qt::WindowFlags flags) {
  if (windowFlags() == flags) return;
  // New flags take the window off the screen; it goes back where it was.
  const bool shown = isVisible();
  const QPoint place = pos();
  setWindowFlags(flags);
  if (shown) {
    move(place);
    show();
  }
}

void GameWindow::LimitToScreen() {
  QScreen* screen = this->screen();
  if (screen == nullptr) return;
  // The frame, caption included, must fit the free area: the window never grows past it.
  const QSize room = screen->availableGeometry().size().shrunkBy(FrameMarginsOf(*this));
  setMaximumSize(room.expandedTo(minimumSize()));
}

void GameWindow::FitToSurface() {
  // The frame is known only once the window system has framed the window, after the mode
  // was switched on; and the window may have moved to another screen.
  if (isVisible()) LimitToScreen();
  const WindowSize before = scale_.Which();
  const FittedLayout layout = FitLayout(surface_->size());
  scale_ = layout.scale;
  panel_ = layout.panel;
  FitMenuBar(width());
  LayOutControls();
  if (scale_.Which() != before) RefreshMenus();
  // A window made larger near the screen's edge comes back onto it once the resize is over.
  if (isVisible()) QMetaObject::invokeMethod(this, &GameWindow::KeepOnScreen, Qt::QueuedConnection);
}

bool GameWindow::SizeFitsScreen(WindowSize size) const {
  const QSize client = WindowScale(size).Extent(LayoutWidthTwips, LayoutHeightTwips);
  return ui::SizeFitsScreen(size, screen(), menuBar()->heightForWidth(client.width()),
                            FrameMarginsOf(*this));
}

WindowSize GameWindow::LargestSizeThatFits(WindowSize size) const {
  for (WindowSize smaller : {WindowSize::Largest, WindowSize::Large}) {
    if (size >= smaller && SizeFitsScreen(smaller)) return smaller;
  }
  return WindowSize::Normal;
}

}  // namespace ui
