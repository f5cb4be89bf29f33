// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom keys of the main window: Ctrl++ and Ctrl+- step the window size.
#pragma once

class QWidget;

namespace ui {

class WindowSizing;

// Adds the keys to `window`, whose sizes `sizing` holds, as shortcuts of its own (not menu items):
// Ctrl++ (and Ctrl+=, the same key without Shift) one size up, Ctrl+- one size down; a step past
// Largest or below Normal does nothing, and so does a step up to a size that would not fit the
// screen (WindowSizing::SizeFitsScreen), which the Window Size menu greys. They are the zoom keys
// of every desktop program, so a person who needs a bigger window finds them where they expect.
// Ctrl+0, back to Normal, is the key of the Window Size menu's "Normal" item, which shows it; a
// shortcut here as well would make the key ambiguous, and Qt would then run neither.
void AddWindowSizeShortcuts(QWidget& window, WindowSizing& sizing);

}  // namespace ui
