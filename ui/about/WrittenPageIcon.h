// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the About box's icon: a small written page.
#pragma once

#include <QPixmap>

namespace ui {

inline constexpr int kWrittenPageIconSize = 32;

// A 32 × 32 picture of a sheet of paper with a turned-down corner and lines of writing, on a
// transparent background. Needs a running QGuiApplication.
QPixmap DrawWrittenPageIcon();

// The same picture, drawn once and then shared from Qt's pixmap cache. Every box shows this
// one: a pixmap drawn anew has a new cache key, and the icon machinery files its own copies
// of a window icon in the pixmap cache under that key, so a fresh drawing per box would
// leave a few kilobytes in the cache at every opening.
QPixmap SharedWrittenPageIcon();

}  // namespace ui
