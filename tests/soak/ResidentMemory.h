// SPDX-License-Identifier: GPL-3.0-or-later
// The process's resident memory, read the same way after every game of a soak.
#pragma once

namespace soak {

// VmRSS from /proc/self/status in KiB, or -1 when it cannot be read. Memory the allocator
// holds only as a cache (freed blocks, AddressSanitizer's quarantine) is given back first, so
// that two readings differ by what is still allocated.
long ResidentKiB();

// Whether this program was built with AddressSanitizer.
bool UnderAddressSanitizer();

}  // namespace soak
