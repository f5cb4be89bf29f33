// SPDX-License-Identifier: GPL-3.0-or-later
// The window's sizes: the three fixed ones, "Fit to Window", and keeping it on its screen.
#pragma once

#include <QMargins>
#include <QSize>
#include <functional>

#include "ui/FitToWindow.h"
#include "ui/MenuBarFit.h"
#include "ui/WindowScale.h"

class QMainWindow;
class QResizeEvent;
class QShowEvent;

namespace ui {

// Owns the scale of one main window and the place of its panel, and holds the window at its
// one fixed size or, in "Fit to Window", lets it be resized within its screen. The window's
// central widget is the surface every control is laid out on. `layOut` places and sizes
// every control for Scale() and Panel(); `menusChanged` is called when the Window Size
// marks may have moved. The window must outlive this; its events come through the hooks.
class WindowSizing {
 public:
  WindowSizing(QMainWindow& window, std::function<void()> layOut,
               std::function<void()> menusChanged);

  // The layout's scale and where the panel stands: below the board, but in a wide fitted
  // window.
  const WindowScale& Scale() const { return scale_; }
  PanelPlace PanelPlacement() const { return panel_; }

  // The one size of the whole window: the client area and the menu bar above it.
  QSize FixedWindowSize() const { return fixedSize_; }
  // Fixes the window at the present scale's size.
  void ApplyFixedSize();

  // Scales every control, font and picture of the window to `size`, or to the largest size
  // below it that fits the screen (SizeFitsScreen) when it does not, and fixes the window at
  // its new size, moved if it must be to lie wholly on its screen, and moves the Window Size
  // menu's mark to it. Normal is taken when no size fits. The board keeps its units, so every
  // square keeps its place in them. The game is not touched.
  void SetWindowSize(WindowSize size);
  // The size SetWindowSize(size) gives: `size` or the largest smaller one that fits.
  WindowSize LargestSizeThatFits(WindowSize size) const;
  // In "Fit to Window", the largest of the three sizes the fitted layout is not smaller than.
  WindowSize CurrentWindowSize() const { return scale_.Which(); }

  // "Fit to Window": off by default. On, the window can be resized and maximized, but never
  // past its screen's free area, and the whole layout scales with it (FitLayout), centred
  // across the spare width or height, with the panel beside the board when the window is
  // wide enough for that to make the board larger; the menu bar keeps the desktop's size. It
  // starts at the window's present size. SetWindowSize leaves the mode, as does
  // SetFitToWindow(false), which goes back to CurrentWindowSize().
  void SetFitToWindow(bool fit);
  bool FitToWindow() const { return fit_; }
  // Whether the window fixed at `size` would lie wholly on its screen's free area at the
  // present desktop scale, its frame and menu bar included: the sizes for which this is
  // false are the ones a menu greys, the zoom keys skip and SetWindowSize steps down from.
  // Before the window system has framed the window, the frame counts as nothing; once it
  // has, a size that no longer fits is stepped down from.
  bool SizeFitsScreen(WindowSize size) const;

  // The window's events, after its base class has had them.
  void Shown(const QShowEvent& event);
  void Moved();
  void StateChanged();
  void Resized(const QResizeEvent& event);

 private:
  void KeepOnScreen();
  // Once the frame is known or has changed: the size stepped down if it no longer fits, and
  // the window put back on its screen.
  void FollowFrame();
  void HoldFixedSizeLater();
  void HoldFixedSize();
  void LeaveFitToWindow();
  void FitToSurface();
  void LimitToScreen();
  void SetWindowFlagsKeepingItShown(Qt::WindowFlags flags);

  QMainWindow& window_;
  std::function<void()> layOut_;
  std::function<void()> menusChanged_;
  MenuBarFit menuBarFit_;
  WindowScale scale_;
  PanelPlace panel_ = PanelPlace::Below;  // beside the board only in a wide fitted window
  QSize fixedSize_;
  // The window system's frame as last seen, to notice when it first comes or changes.
  QMargins frame_;
  bool holdPending_ = false;
  bool fit_ = false;
};

}  // namespace ui
