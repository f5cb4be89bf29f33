// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom keys of the main window: Ctrl++ and Ctrl+- step the window size, Ctrl+0 resets it.
#pragma once

namespace ui {

class GameWindow;

// Adds the keys to `window` as shortcuts of its own (not menu items): Ctrl++ (and Ctrl+=, the
// same key without Shift) one size up, Ctrl+- one size down, Ctrl+0 back to Normal; a step
// past Largest or below Normal does nothing. They are the zoom keys of every desktop
// program, so a person who needs a bigger window finds them where they expect.
void AddWindowSizeShortcuts(GameWindow& window);

}  // namespace ui
