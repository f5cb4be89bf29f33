// Draws the About box's icon: a small written page.
#pragma once

#include <QPixmap>

namespace ui {

inline constexpr int kWrittenPageIconSize = 32;

// A 32 × 32 picture of a sheet of paper with a turned-down corner and lines of writing, on a
// transparent background. Needs a running QGuiApplication.
QPixmap DrawWrittenPageIcon();

}  // namespace ui
