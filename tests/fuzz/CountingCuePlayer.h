// SPDX-License-Identifier: GPL-3.0-or-later
// A cue player that only counts what it is asked to play, so long runs keep no growing log.
#pragma once

#include <memory>
#include <string>

#include "sound/CuePlayer.h"

namespace window_driving {

class CountingCuePlayer final : public sound::CuePlayer {
 public:
  explicit CountingCuePlayer(std::shared_ptr<long> count) : count_(std::move(count)) {}
  void Play(const std::string& /*name*/) override { ++*count_; }

 private:
  std::shared_ptr<long> count_;
};

}  // namespace window_driving
