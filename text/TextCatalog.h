// SPDX-License-Identifier: GPL-3.0-or-later
// The words the presenter shows, in the player's language: a catalog the window installs.
#pragma once

#include <initializer_list>
#include <string>

namespace engine {

// Where the presenter's English texts are looked up in the player's language. The window
// installs one that asks Qt's translations; with none installed every text is its English
// source, so the game without a window speaks as it always has.
class TextCatalog {
 public:
  virtual ~TextCatalog() = default;
  // `source` in `context` in the player's language, `n` put in for "%n" (when n >= 0).
  // `disambiguation` tells two equal English texts of different meaning apart.
  virtual std::string Translate(const char* context, const char* source, const char* disambiguation,
                                int n) const = 0;
};

// The catalog every text goes through; nullptr puts back the English sources.
void UseTextCatalog(const TextCatalog* catalog);

// A text the player sees, in the player's language. Every call names its context and its
// English text as literals where it stands, so that the translation tools find it (they read
// calls of this function as they read QCoreApplication::translate). "%n" is replaced by n.
std::string Translated(const char* context, const char* source,
                       const char* disambiguation = nullptr, int n = -1);

// `pattern` with "%1", "%2"... replaced by the arguments, so that each language puts the
// pieces in its own order.
std::string Filled(const std::string& pattern, std::initializer_list<std::string> arguments);

}  // namespace engine
