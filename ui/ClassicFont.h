// SPDX-License-Identifier: GPL-3.0-or-later
// The window's fonts: the classic MS Sans Serif sizes, drawn with the nearest face at hand.
#pragma once

#include <QFont>

#include "ui/WindowScale.h"

namespace ui {

// A font of `points` at the 96 dots per inch the window was laid out for, grown with the
// window's size. MS Sans Serif is not found on Linux; Liberation Sans is the nearest sans
// face that is narrow enough for the texts to fit where they must. The size is fixed in
// pixels so that the texts keep their places in the pixel layout whatever the desktop's
// font DPI says.
QFont ClassicFont(double points, bool bold = false, WindowScale scale = WindowScale());

}  // namespace ui
