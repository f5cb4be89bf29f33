// SPDX-License-Identifier: GPL-3.0-or-later
// The window's sizes: the three fixed ones, "Fit to Window", and keeping it on its screen.
#include "ui/WindowSizing.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>
#include <QShowEvent>

#include "ui/WindowPlacement.h"

namespace ui {

namespace {

constexpr Qt::WindowFlags FixedWindowFlags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

}  // namespace

WindowSizing::WindowSizing(QMainWindow& window, std::function<void()> layOut,
                           std::function<void()> menusChanged)
    : window_(window), layOut_(std::move(layOut)), menusChanged_(std::move(menusChanged)) {}

void WindowSizing::SetWindowSize(WindowSize wanted) {
  const WindowSize size = LargestSizeThatFits(wanted);
  if (size == scale_.Which() && !fit_) return;
  if (fit_) LeaveFitToWindow();
  scale_ = WindowScale(size);
  panel_ = PanelPlace::Below;
  layOut_();
  ApplyFixedSize();
  KeepOnScreen();
  menusChanged_();  // the Window Size marks follow the size, whichever way it was changed
}

void WindowSizing::ApplyFixedSize() {
  const QSize client = scale_.Extent(3750, 5520);
  menuBarFit_.Fit(*window_.menuBar(), client.width());
  fixedSize_ =
      QSize(client.width(), client.height() + window_.menuBar()->heightForWidth(client.width()));
  window_.setFixedSize(fixedSize_);
}

void WindowSizing::KeepOnScreen() {
  QScreen* screen = window_.screen();
  if (screen == nullptr) return;
  // A maximized window is the window manager's to place; a move would restore it.
  if (window_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) {
    return;
  }
  // The frame, caption included, is what must fit; move() places the frame's corner.
  const QRect frame = window_.frameGeometry();
  const QPoint place = PlaceOnScreen(frame, screen->availableGeometry());
  if (place != frame.topLeft()) window_.move(place);
}

void WindowSizing::FollowFrame() {
  frame_ = FrameMarginsOf(window_);
  // A size chosen before the frame was known (remembered, or from the command line of a
  // tool) may not fit once the caption and borders are added.
  if (!fit_) SetWindowSize(scale_.Which());
  KeepOnScreen();
}

void WindowSizing::Shown(const QShowEvent& event) {
  // The window system adds the caption and borders as it maps the window; the frame is
  // measured once that has happened.
  if (!event.spontaneous()) {
    QMetaObject::invokeMethod(
        &window_, [this] { FollowFrame(); }, Qt::QueuedConnection);
  }
}

void WindowSizing::Moved() {
  // A window manager frames the window some time after it is shown, and the window moves
  // inside its new frame then; only a change of the frame is followed, never a move the
  // player made.
  if (window_.isVisible() && FrameMarginsOf(window_) != frame_) {
    QMetaObject::invokeMethod(
        &window_, [this] { FollowFrame(); }, Qt::QueuedConnection);
  }
}

void WindowSizing::StateChanged() {
  if (!fit_) HoldFixedSizeLater();
}

void WindowSizing::Resized(const QResizeEvent& event) {
  if (fit_) {
    FitToSurface();  // the main window's layout has already given the surface its size
    return;
  }
  if (event.size() != fixedSize_) HoldFixedSizeLater();
}

void WindowSizing::HoldFixedSizeLater() {
  // Changing the state from inside the window system's own state change is not always
  // honoured; doing it once the event has been handled is.
  if (holdPending_) return;
  holdPending_ = true;
  QMetaObject::invokeMethod(
      &window_, [this] { HoldFixedSize(); }, Qt::QueuedConnection);
}

void WindowSizing::HoldFixedSize() {
  holdPending_ = false;
  if (fit_) return;
  // The window has one size: a maximized or full-screen window would only sit in a corner of
  // a larger, empty frame, so either goes back to normal.
  const Qt::WindowStates enlarged = Qt::WindowMaximized | Qt::WindowFullScreen;
  if (window_.windowState() & enlarged) window_.setWindowState(window_.windowState() & ~enlarged);
  if (!(window_.windowState() & Qt::WindowMinimized)) window_.resize(fixedSize_);
}

void WindowSizing::SetFitToWindow(bool fit) {
  if (fit == fit_) return;
  if (!fit) {
    SetWindowSize(scale_.Which());  // leaves the mode, at the nearest size below
    return;
  }
  fit_ = true;
  SetWindowFlagsKeepingItShown(FixedWindowFlags | Qt::WindowMaximizeButtonHint);
  const QSize smallest =
      WindowScale::Fitted(SmallestFitFactor, {}).Extent(LayoutWidthTwips, LayoutHeightTwips);
  QWidget* surface = window_.centralWidget();
  surface->setMinimumSize(smallest);
  surface->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  window_.setMinimumSize(smallest.width(),
                         smallest.height() + window_.menuBar()->heightForWidth(smallest.width()));
  LimitToScreen();
  // The window keeps its size, and so its layout, until it is resized.
  FitToSurface();
  KeepOnScreen();
  menusChanged_();  // the Window Size marks follow the mode, whichever way it was changed
}

void WindowSizing::LeaveFitToWindow() {
  fit_ = false;
  window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  const Qt::WindowStates enlarged = Qt::WindowMaximized | Qt::WindowFullScreen;
  if (window_.windowState() & enlarged) window_.setWindowState(window_.windowState() & ~enlarged);
  SetWindowFlagsKeepingItShown(FixedWindowFlags);
}

void WindowSizing::SetWindowFlagsKeepingItShown(Qt::WindowFlags flags) {
  if (window_.windowFlags() == flags) return;
  // New flags take the window off the screen; it goes back where it was.
  const bool shown = window_.isVisible();
  const QPoint place = window_.pos();
  window_.setWindowFlags(flags);
  if (shown) {
    window_.move(place);
    window_.show();
  }
}

void WindowSizing::LimitToScreen() {
  QScreen* screen = window_.screen();
  if (screen == nullptr) return;
  // The frame, caption included, must fit the free area: the window never grows past it.
  const QSize room = screen->availableGeometry().size().shrunkBy(FrameMarginsOf(window_));
  window_.setMaximumSize(room.expandedTo(window_.minimumSize()));
}

void WindowSizing::FitToSurface() {
  // The frame is known only once the window system has framed the window, after the mode
  // was switched on; and the window may have moved to another screen.
  if (window_.isVisible()) LimitToScreen();
  const WindowSize before = scale_.Which();
  const FittedLayout layout = FitLayout(window_.centralWidget()->size());
  scale_ = layout.scale;
  panel_ = layout.panel;
  menuBarFit_.Fit(*window_.menuBar(), window_.width());
  layOut_();
  if (scale_.Which() != before) menusChanged_();
  // A window made larger near the screen's edge comes back onto it once the resize is over.
  if (window_.isVisible()) {
    QMetaObject::invokeMethod(
        &window_, [this] { KeepOnScreen(); }, Qt::QueuedConnection);
  }
}

bool WindowSizing::SizeFitsScreen(WindowSize size) const {
  const QSize client = WindowScale(size).Extent(LayoutWidthTwips, LayoutHeightTwips);
  return ui::SizeFitsScreen(size, window_.screen(),
                            window_.menuBar()->heightForWidth(client.width()),
                            FrameMarginsOf(window_));
}

WindowSize WindowSizing::LargestSizeThatFits(WindowSize size) const {
  for (WindowSize smaller : {WindowSize::Largest, WindowSize::Large}) {
    if (size >= smaller && SizeFitsScreen(smaller)) return smaller;
  }
  return WindowSize::Normal;
}

}  // namespace ui
