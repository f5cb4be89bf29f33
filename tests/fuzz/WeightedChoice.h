// SPDX-License-Identifier: GPL-3.0-or-later
// Picks one of several alternatives with the odds given, from a seeded generator.
#pragma once

#include <random>
#include <vector>

namespace window_driving {

template <class T>
struct Weighted {
  double weight;
  T value;
};

template <class T>
T PickWeighted(std::mt19937& random, const std::vector<Weighted<T>>& choices) {
  double total = 0;
  for (const auto& choice : choices) total += choice.weight;
  double point = std::uniform_real_distribution<double>(0, total)(random);
  for (const auto& choice : choices) {
    if (point < choice.weight) return choice.value;
    point -= choice.weight;
  }
  return choices.back().value;
}

}  // namespace window_driving
