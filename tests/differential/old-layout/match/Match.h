// SPDX-License-Identifier: GPL-3.0-or-later
// The name this header had before the engine was split into rules/, match/ and presenter/.
#pragma once

#include "engine/Match.h"
