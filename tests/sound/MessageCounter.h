// SPDX-License-Identifier: GPL-3.0-or-later
// Counting of Qt's messages, so that a test can tell a quiet failure from a noisy one.
#pragma once

namespace soundtest {

// Installs a message handler that counts every message; call before anything prints.
void StartCountingMessages();
int MessagesSoFar();

}  // namespace soundtest
