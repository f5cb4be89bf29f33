#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# ./tools/play's build step, planned by ninja -n in a tree configured afresh as play does it:
# it must link the program and its audio module and nothing that lives in tests/, bench/ or
# fuzz/, and the tree it configures must hold no test at all (so that neither GoogleTest nor
# Google Benchmark need be installed). The same tree configured again as ./tools/test does
# must then plan the tests, or a test run after a game would test nothing.
#
# usage: play_builds_only_the_game.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1
tree=$2/tree
rm -rf "$tree"
"$source_dir/tools/build-game" "$tree" -n >"$2/play-plan.txt"
ninja -C "$tree" -n >"$2/game-tree-plan.txt"
"$source_dir/tools/build" --configure-only "$tree"
ninja -C "$tree" -n >"$2/all-plan.txt"

# linked PLAN: what the plan links, one path a line (executables, libraries, modules).
linked() { sed -n 's/^\[[0-9]*\/[0-9]*\] Linking [A-Z+]* [a-z ]* \(.*\)$/\1/p' "$1" | sort; }
linked "$2/play-plan.txt" >"$2/play-linked.txt"
linked "$2/game-tree-plan.txt" >"$2/game-tree-linked.txt"
linked "$2/all-plan.txt" >"$2/all-linked.txt"

failed=0
for wanted in app/tavolen sound/libtavolen_audio.so; do
  if ! grep -qx "$wanted" "$2/play-linked.txt"; then
    echo "play's build step does not link $wanted" >&2
    failed=1
  fi
done
if grep -E '(^| )(tests|bench|fuzz)/' "$2/play-plan.txt" >&2; then
  echo "play's build step builds the lines above, which only the tests, benchmarks or fuzzers need" >&2
  failed=1
fi
if grep -E '^(tests|bench|fuzz)/' "$2/game-tree-linked.txt" >&2; then
  echo "the tree play configured would link the programs above: it was configured with tests" >&2
  failed=1
fi
if ! grep -qE '^tests/' "$2/all-linked.txt" || ! grep -qE '^bench/' "$2/all-linked.txt"; then
  echo "the tree play configured, configured again as the tests do, plans no test or benchmark" >&2
  failed=1
fi
echo "play links $(wc -l <"$2/play-linked.txt") of the tree's $(wc -l <"$2/all-linked.txt") programs and libraries:"
cat "$2/play-linked.txt"
exit $failed
