// SPDX-License-Identifier: GPL-3.0-or-later
// A weights file assembled into the read-only data as it is, so the program needs no file at
// run time.
#pragma once

#include <cstdint>

// Copies the bytes of `file` (a path in quotes) into the data between name_begin and
// name_end, symbols of this library alone.
#define TAVOLEN_WEIGHTS_BLOB(name, file)                                 \
  __asm__(                                                               \
      ".section .rodata\n"                                               \
      ".balign 16\n"                                                     \
      ".global " #name                                                   \
      "_begin\n"                                                         \
      ".hidden " #name "_begin\n" #name                                  \
      "_begin:\n"                                                        \
      ".incbin \"" file                                                  \
      "\"\n"                                                             \
      ".global " #name                                                   \
      "_end\n"                                                           \
      ".hidden " #name "_end\n" #name                                    \
      "_end:\n"                                                          \
      ".previous\n");                                                    \
  extern "C" [[gnu::visibility("hidden")]] const uint8_t name##_begin[]; \
  extern "C" [[gnu::visibility("hidden")]] const uint8_t name##_end[];
