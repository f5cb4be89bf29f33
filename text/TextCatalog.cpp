// SPDX-License-Identifier: GPL-3.0-or-later
// The words the presenter shows, in the player's language: a catalog the window installs.
#include "text/TextCatalog.h"

#include <cstddef>
#include <vector>

namespace engine {

namespace {

// Installed and read on the UI thread only, as every text is composed there.
const TextCatalog* installed = nullptr;

std::string WithCount(std::string text, int n) {
  if (n < 0) return text;
  const std::string number = std::to_string(n);
  for (size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at)) {
    text.replace(at, 2, number);
    at += number.size();
  }
  return text;
}

}  // namespace

void UseTextCatalog(const TextCatalog* catalog) {
  installed = catalog;
}

std::string Translated(const char* context, const char* source, const char* disambiguation, int n) {
  if (installed != nullptr) return installed->Translate(context, source, disambiguation, n);
  return WithCount(source, n);
}

std::string Filled(const std::string& pattern, std::initializer_list<std::string> arguments) {
  const std::vector<std::string> values(arguments);
  std::string text;
  text.reserve(pattern.size());
  for (size_t i = 0; i < pattern.size(); ++i) {
    // "%1".."%9": one digit, as no text here has more pieces; anything else stays as it is.
    if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
        pattern[i + 1] <= '9') {
      const auto index = static_cast<size_t>(pattern[i + 1] - '1');
      if (index < values.size()) {
        text += values[index];
        ++i;
        continue;
      }
    }
    text += pattern[i];
  }
  return text;
}

}  // namespace engine
