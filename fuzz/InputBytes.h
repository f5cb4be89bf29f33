// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the fuzzer's input as a stream of small values; past its end every value is zero.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace enginefuzz {

class InputBytes {
 public:
  InputBytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  bool Done() const { return next_ >= size_; }
  uint8_t Byte() { return next_ < size_ ? data_[next_++] : 0; }
  uint32_t Word() {
    uint32_t word = 0;
    for (int i = 0; i < 4; ++i) word = (word << 8) | Byte();
    return word;
  }
  // Any 32 bits as a float: NaN, infinities and huge values included.
  float AnyFloat() {
    const uint32_t bits = Word();
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t next_ = 0;
};

}  // namespace enginefuzz
