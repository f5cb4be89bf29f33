// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces every learned-weights file is made of: its checksum and little-endian fields.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace search::weightsfile {

constexpr char Magic[4] = {'T', 'V', 'P', 'W'};

// Sets `start` to where the binary part begins, past the text header (lines starting with
// '#'); false, with `error` saying so, when the file ends inside the header.
inline bool SkipTextHeader(const uint8_t* data, size_t size, size_t& start, std::string& error) {
  start = 0;
  while (start < size && data[start] == '#') {
    const void* end = std::memchr(data + start, '\n', size - start);
    if (!end) {
      error = "the file ends inside its text header";
      return false;
    }
    start = static_cast<size_t>(static_cast<const uint8_t*>(end) - data) + 1;
  }
  return true;
}

inline uint64_t Fnv1a(const uint8_t* data, size_t size) {
  uint64_t h = 0xcbf29ce484222325ull;
  for (size_t i = 0; i < size; ++i) {
    h ^= data[i];
    h *= 0x100000001b3ull;
  }
  return h;
}

inline void PutU32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

inline void PutU16(std::string& out, uint16_t v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>(v >> 8));
}

// Reads little-endian fields; the caller checks Has() before reading.
class Reader {
 public:
  Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool Has(size_t n) const { return size_ - pos_ >= n; }
  uint16_t U16() {
    const auto v = static_cast<uint16_t>(data_[pos_] | (data_[pos_ + 1] << 8));
    pos_ += 2;
    return v;
  }
  uint32_t U32() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(data_[pos_++]) << (8 * i);
    return v;
  }
  uint64_t U64() {
    const uint64_t low = U32();
    return low | static_cast<uint64_t>(U32()) << 32;
  }
  size_t Position() const { return pos_; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

// Each line of `header` with "# " in front: what made the file, for its reader.
inline std::string HeaderLines(const std::string& header) {
  std::string out;
  size_t from = 0;
  while (from < header.size()) {
    size_t end = header.find('\n', from);
    if (end == std::string::npos) end = header.size();
    out += "# " + header.substr(from, end - from) + "\n";
    from = end + 1;
  }
  return out;
}

}  // namespace search::weightsfile
