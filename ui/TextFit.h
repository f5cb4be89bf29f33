// SPDX-License-Identifier: GPL-3.0-or-later
// A text's font shrunk only as far as its room needs, where a language's words are longer.
#pragma once

#include <QFont>
#include <functional>

namespace ui {

// `base` when `fits` holds for it, as it does for every English text at every
// window size; otherwise the largest smaller pixel size of it for which `fits` holds, or the
// smallest tried (MinimumPixelSize) when none does.
QFont ShrunkToFit(const QFont& base, const std::function<bool(const QFont&)>& fits);

// The smallest pixel size ShrunkToFit tries: still legible on the score panel's black.
inline constexpr int MinimumPixelSize = 6;

}  // namespace ui
