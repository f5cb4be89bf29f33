// SPDX-License-Identifier: GPL-3.0-or-later
// `tavolen-train book`: the opening book's command line.
#pragma once

namespace train {

// Runs `tavolen-train book ARGS` with the arguments after "book"; returns the exit status.
int BookCommand(int argc, const char* const* argv);

}  // namespace train
