// SPDX-License-Identifier: GPL-3.0-or-later
// The frame every learned-weights file shares, read and written in one place for every
// format: its text header, "TVPW", the format's version and fields, a body, the checksum.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "WeightsFileFields.h"

namespace search::weightsfile {

// What sets one format's frame apart from another's.
struct Format {
  uint32_t version;
  size_t fieldWords;          // the 32-bit fields after "TVPW", the version the first of them
  const char* readsWhat;      // said after "this program reads version N" when the version differs
  uint32_t olderVersion = 0;  // an earlier version the format still reads; 0, none
};

// Reads a file's frame in two steps around the format's own fields. Open checks the text
// header (lines starting with '#'), "TVPW", that all the format's fields are there and its
// version (the format's or its older one); the format reads and checks the rest of its fields from
// Fields(), which give the body's length; Body checks that the body is all there with nothing after
// it, and the checksum (64-bit FNV-1a of everything from "TVPW" on). Each says why in `error` when
// it returns false or null.
class Frame {
 public:
  bool Open(const uint8_t* data, size_t size, const Format& format, std::string& error);
  Reader& Fields() { return fields_; }
  uint32_t Version() const { return version_; }  // the file's, once Open has accepted it
  const uint8_t* Body(size_t bytes, std::string& error);

 private:
  const uint8_t* binary_ = nullptr;
  size_t binarySize_ = 0;
  Reader fields_{nullptr, 0};
  uint32_t version_ = 0;
};

// The pieces of the frame the opening book's file shares (its magic, its fields and the order
// of its checks are its own, see OpeningBook.cpp):
// Sets `start` to where the binary part begins, past the text header (lines starting with
// '#'); false, with `error` saying so, when the file ends inside the header.
bool SkipTextHeader(const uint8_t* data, size_t size, size_t& start, std::string& error);
// Each line of `header` with "# " in front: what made the file, for its reader.
std::string HeaderLines(const std::string& header);
// Appends the checksum (64-bit FNV-1a) of everything in `out` from `binaryStart` on.
void AppendChecksum(std::string& out, size_t binaryStart);

// A file's bytes: each line of `header` with "# " in front, "TVPW", `version`, then
// `fieldsAndBody` (the format's other fields and its body) and the checksum.
std::string Framed(const std::string& header, uint32_t version, const std::string& fieldsAndBody);

}  // namespace search::weightsfile
