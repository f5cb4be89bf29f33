#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program's command line: --version and --help print and exit 0 with no display at
# all; anything else prints the usage on stderr and exits 2, also before any window opens.
#
# Usage: program_options.sh PATH_TO_tavolen
set -uo pipefail

program=${1:?usage: program_options.sh PROGRAM}
work=$(mktemp -d "${TMPDIR:-/tmp}/tavolen-options.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# expect STATUS STDOUT_FILE STDERR_FILE ARGS...: runs the program with no display and no
# platform plugin that could open one, so any attempt to open a window fails loudly.
expect() {
  local status=$1 want_out=$2 want_err=$3
  shift 3
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 20 "$program" "$@" \
    >"$work/out" 2>"$work/err"
  local got=$?
  ((got == status)) || fail "tavolen $*: exit status $got, expected $status"
  cmp -s "$work/out" "$want_out" || fail "tavolen $*: stdout is '$(cat "$work/out")'"
  cmp -s "$work/err" "$want_err" || fail "tavolen $*: stderr is '$(cat "$work/err")'"
  ((got == status)) && echo "ok: tavolen $* exits $got"
}

printf 'Tavolen 1.0\n' >"$work/version"
: >"$work/empty"
cat >"$work/usage" <<'USAGE'
Usage: tavolen [--help | --version]
Tavolen, a Reversi game: play the computer at six skills, from Master to Idiot,
or a second person, on boards of 8, 10, 16 or 20 squares a side.

  --help     print this help and exit
  --version  print the version and exit

In the game, F1 opens How to Play: the rules, skills, aids and keys.
Game menu: Undo Move, Redo Move, Hint, Save Game and Open Game (Tavolen's
files, and move lists of 8x8 games). Options menu: Animate Moves,
Show Move List, Window Size with Fit to Window, and Remember Settings.
More in the manual: man tavolen
USAGE
{
  echo "tavolen: this program takes no arguments but --help or --version"
  cat "$work/usage"
} >"$work/refused"

expect 0 "$work/version" "$work/empty" --version
expect 0 "$work/usage" "$work/empty" --help
for arguments in "--frobnicate" "-reverse" "-stylesheet /dev/null" "--help --version" "-"; do
  # shellcheck disable=SC2086
  expect 2 "$work/empty" "$work/refused" $arguments
done

if ((failures > 0)); then
  echo "$failures failed" >&2
  exit 1
fi
echo "all command-line checks passed"
