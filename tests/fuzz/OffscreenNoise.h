// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the offscreen platform's expected complaints out of long runs' output.
#pragma once

namespace window_driving {

// Installs a Qt message handler that drops the messages the offscreen platform and QTest
// give for what a long run does on purpose (menus that cannot grab the keyboard, releases
// far outside the window) and passes every other message on as before.
void HideOffscreenNoise();

}  // namespace window_driving
