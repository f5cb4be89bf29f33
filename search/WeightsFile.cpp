// SPDX-License-Identifier: GPL-3.0-or-later
// Checks and writes the weights files' frame: header, magic, version, length and checksum.
#include "WeightsFile.h"

#include <cstring>

namespace search::weightsfile {

namespace {

// Four bytes with no closing zero, so they are compared and appended by sizeof, never as a C
// string.
constexpr char Magic[4] = {'T', 'V', 'P', 'W'};
constexpr size_t ChecksumBytes = 8;

}  // namespace

bool SkipTextHeader(const uint8_t* data, size_t size, size_t& start, std::string& error) {
  start = 0;
  // Data that does not begin with '#' passes with `start` at 0, and a file that is all header
  // passes with `start` equal to `size`.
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

std::string HeaderLines(const std::string& header) {
  std::string out;
  size_t from = 0;
  // "a\nb" and "a\nb\n" both give "# a\n# b\n". An empty line inside still gets its "# ", so
  // SkipTextHeader does not stop at it.
  while (from < header.size()) {
    size_t end = header.find('\n', from);
    if (end == std::string::npos) end = header.size();
    out += "# " + header.substr(from, end - from) + "\n";
    from = end + 1;
  }
  return out;
}

void AppendChecksum(std::string& out, size_t binaryStart) {
  // The hash is worked out before PutU64 appends anything, so the checksum does not cover itself.
  PutU64(out, Fnv1a(reinterpret_cast<const uint8_t*>(out.data()) + binaryStart,
                    out.size() - binaryStart));
}

bool Frame::Open(const uint8_t* data, size_t size, const Format& format, std::string& error) {
  size_t start = 0;
  if (!SkipTextHeader(data, size, start, error)) return false;
  binary_ = data + start;
  binarySize_ = size - start;
  if (binarySize_ < sizeof Magic || std::memcmp(binary_, Magic, sizeof Magic) != 0) {
    error = "not a weights file (it does not start with TVPW after its header)";
    return false;
  }
  // The reader starts after the magic, so Body must add those four bytes back to its position.
  fields_ = Reader(binary_ + sizeof Magic, binarySize_ - sizeof Magic);
  // Every field is there before any is judged: a file cut short says so, whatever it holds.
  if (!fields_.Has(format.fieldWords * 4)) {
    error = "the file is truncated inside its sizes";
    return false;
  }
  const uint32_t version = fields_.U32();
  version_ = version;
  // Without the test for 0, a format with no older version would accept a file that says version
  // 0.
  if (version != format.version && (format.olderVersion == 0 || version != format.olderVersion)) {
    error = "the file is version " + std::to_string(version) + "; this program reads version " +
            std::to_string(format.version) + format.readsWhat;
    return false;
  }
  return true;
}

const uint8_t* Frame::Body(size_t bytes, std::string& error) {
  // The body is taken to begin where the reader stands, so the format must have read all its
  // fields by now. With three field words and a 100-byte body, bodyAt is 4 + 12 = 16 and expected
  // is 124.
  const size_t bodyAt = sizeof Magic + fields_.Position();
  const size_t expected = bodyAt + bytes + ChecksumBytes;
  if (binarySize_ < expected) {
    error = "the file is truncated: its binary part has " + std::to_string(binarySize_) +
            " bytes of " + std::to_string(expected);
    return nullptr;
  }
  if (binarySize_ > expected) {
    error = "the file has " + std::to_string(binarySize_ - expected) + " bytes after its end";
    return nullptr;
  }
  Reader checksum(binary_ + expected - ChecksumBytes, ChecksumBytes);
  if (checksum.U64() != Fnv1a(binary_, expected - ChecksumBytes)) {
    error = "the checksum does not match: the file is corrupted";
    return nullptr;
  }
  // This points into the data given to Open, which must outlive its use.
  return binary_ + bodyAt;
}

std::string Framed(const std::string& header, uint32_t version, const std::string& fieldsAndBody) {
  std::string out = HeaderLines(header);
  // Taken after the header, so the text lines stay outside the checksum, as Body expects.
  const size_t binaryStart = out.size();
  out.append(Magic, sizeof Magic);
  PutU32(out, version);
  out += fieldsAndBody;
  AppendChecksum(out, binaryStart);
  return out;
}

}  // namespace search::weightsfile
