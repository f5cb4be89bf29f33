// Where a found clip goes to be heard.
#pragma once

#include "Clip.h"

namespace sound {

// Starts a clip and returns at once; a clip started while another still sounds replaces
// it. An output that cannot play (no device, no sound server) does nothing, silently.
class ClipOutput {
 public:
  virtual ~ClipOutput() = default;
  virtual void Start(const Clip& clip) = 0;
};

}  // namespace sound
