#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks which shared libraries the program loads before main: the window's Qt libraries, but
# not the sound server's client, which the audio module brings instead, nor Qt Multimedia,
# which nothing needs at run time (the module speaks to the server itself).
#
# Usage: start_libraries.sh PATH_TO_tavolen PATH_TO_libtavolen_audio.so
set -euo pipefail

program=${1:?usage: start_libraries.sh PROGRAM AUDIO_MODULE}
module=${2:?usage: start_libraries.sh PROGRAM AUDIO_MODULE}
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# ldd lists what the dynamic loader maps for the program, dependencies of dependencies too.
program_libraries=$(ldd "$program")
module_libraries=$(ldd "$module")

# The list must be real: the window's own libraries are in it.
grep -q 'libQt6Widgets\.so' <<<"$program_libraries" || fail "ldd lists no Qt Widgets for $program"
for library in 'libQt6Multimedia\.so' 'libpulse\.so'; do
  if grep -q "$library" <<<"$program_libraries"; then
    fail "$program loads $library at start-up"
  fi
done
grep -q 'libpulse\.so' <<<"$module_libraries" || fail "the audio module does not bring libpulse"
if grep -q 'libQt6Multimedia\.so' <<<"$module_libraries"; then
  fail "the audio module loads Qt Multimedia, which it does not use"
fi
grep -q 'not found' <<<"$module_libraries" && fail "the audio module misses a library"

if ((failures > 0)); then
  echo "$failures failed" >&2
  exit 1
fi
echo "start-up libraries: $(wc -l <<<"$program_libraries") for the program," \
  "$(wc -l <<<"$module_libraries") for the audio module"
