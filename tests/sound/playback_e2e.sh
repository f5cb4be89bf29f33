#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End-to-end playback: real player -> private PulseAudio null sink -> recording of its monitor.
#
# Usage: playback_e2e.sh PATH_TO_tavolen_play_cues CLIP_DIR
#
# CLIP_DIR holds the generated WAVE files the program embeds; each recording is measured
# against the clip it should contain.
#
# Starts a PulseAudio server of its own (runtime folder, home and socket in a temporary
# folder, so it neither needs nor disturbs a desktop's server, and works as root as well
# as a normal user), records the null sink's monitor while the cues play, and measures
# with sox how long sound arrived. Fails, never skips, when a tool is missing or the sound
# does not arrive. The server and the recorder are stopped on every way out.
set -euo pipefail

play_cues=${1:?usage: playback_e2e.sh PATH_TO_tavolen_play_cues CLIP_DIR}
clip_dir=${2:?usage: playback_e2e.sh PATH_TO_tavolen_play_cues CLIP_DIR}
readonly sink=tavolen_e2e
readonly rate=11025

work=$(mktemp -d "${TMPDIR:-/tmp}/tavolen-sound-e2e.XXXXXX")
server_pid=""
recorder_pid=""
failures=0

stop_process() {
  local pid=$1
  [[ -n $pid ]] || return 0
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

cleanup() {
  stop_process "$recorder_pid"
  stop_process "$server_pid"
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  if [[ -f $work/pulseaudio.log ]]; then
    echo "--- pulseaudio log (last lines) ---" >&2
    tail -n 20 "$work/pulseaudio.log" >&2
  fi
  exit 1
}

for tool in pulseaudio pactl parec sox; do
  command -v "$tool" >/dev/null || fail "$tool is not installed"
done
[[ -x $play_cues ]] || fail "$play_cues is not an executable"
[[ -d $clip_dir ]] || fail "$clip_dir is not a folder"

mkdir -m 700 "$work/run" "$work/home"
export HOME=$work/home
export XDG_RUNTIME_DIR=$work/run
export XDG_CONFIG_HOME=$work/home/.config
# No session bus: the private server must not announce itself on a desktop's bus.
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-session-bus
export PULSE_SERVER=unix:$work/run/native
unset PULSE_SINK PULSE_SOURCE

# norewinds: a null sink that rewinds would replace the start of a new stream in its
# queue after the monitor has already delivered that stretch, so the recording would lose
# the first tenth of a second or more of every clip.
pulseaudio -n --daemonize=no --system=no --use-pid-file=no --exit-idle-time=-1 \
  --log-target="file:$work/pulseaudio.log" --log-level=notice \
  --load="module-null-sink sink_name=$sink norewinds=1" \
  --load="module-native-protocol-unix socket=$work/run/native auth-anonymous=1" \
  </dev/null &
server_pid=$!

ready=0
for _ in $(seq 100); do
  kill -0 "$server_pid" 2>/dev/null || fail "pulseaudio exited at start-up"
  if pactl info >/dev/null 2>&1; then
    ready=1
    break
  fi
  sleep 0.1
done
((ready)) || fail "pulseaudio did not answer within 10 s"

# Records the monitor into $1 while the player runs with the remaining arguments.
record_while_playing() {
  local recording=$1
  shift
  parec --device="$sink.monitor" --raw --format=s16le --rate=$rate --channels=1 \
    --latency-msec=20 >"$recording" 2>>"$work/parec.log" &
  recorder_pid=$!
  local connected=0
  for _ in $(seq 100); do
    if [[ -n $(pactl list short source-outputs) ]]; then
      connected=1
      break
    fi
    sleep 0.05
  done
  ((connected)) || fail "parec did not connect to the monitor"
  sleep 0.3
  timeout 60 "$play_cues" "$@" || fail "tavolen_play_cues $* exited with status $?"
  sleep 0.3
  stop_process "$recorder_pid"
  recorder_pid=""
}

# sox_input FILE: how sox reads FILE, a WAVE clip or a raw recording.
sox_input() {
  case $1 in
    *.wav) printf '%s\n' "$1" ;;
    *) printf '%s\n' -t raw -r $rate -e signed -b 16 -c 1 "$1" ;;
  esac
}

peak_amplitude() {
  local input
  mapfile -t input < <(sox_input "$1")
  sox "${input[@]}" -n stat 2>&1 | awk '/^Maximum amplitude/ { print ($3 + 0 > 0 ? $3 : 0) }'
}

# Seconds from the first to the last sample above 1% of full scale; 0 for silence.
sounding_seconds() {
  if [[ $(peak_amplitude "$1") == 0 ]]; then
    echo 0
    return
  fi
  local input
  mapfile -t input < <(sox_input "$1")
  sox "${input[@]}" -n silence 1 0 1% reverse silence 1 0 1% reverse stat 2>&1 |
    awk '/^Length \(seconds\)/ { print $3 }'
}

within() {
  awk -v x="$1" -v lo="$2" -v hi="$3" 'BEGIN { exit !(x >= lo && x <= hi) }'
}

# expect_sounding NAME MIN MAX PLAYER_ARGS...: sound must span MIN to MAX seconds.
expect_sounding() {
  local name=$1 low=$2 high=$3
  shift 3
  local recording=$work/$name.raw
  record_while_playing "$recording" "$@"
  local seconds peak
  seconds=$(sounding_seconds "$recording")
  peak=$(peak_amplitude "$recording")
  if within "$seconds" "$low" "$high"; then
    echo "ok: $name: ${seconds} s of sound (expected $low to $high), peak $peak"
  else
    echo "FAIL: $name: ${seconds} s of sound, expected $low to $high (peak $peak)" >&2
    failures=$((failures + 1))
  fi
}

# expect_clip CUE CLIP PLAYER_ARGS...: the recording must hold the whole of CLIP (a file in
# CLIP_DIR): as long as the clip's own sound, give or take 10 ms and 2% for the server's
# resampling, and at its level.
expect_clip() {
  local cue=$1 clip=$clip_dir/$2.wav
  shift 2
  [[ -f $clip ]] || fail "$clip is missing"
  local recording=$work/$cue.raw
  record_while_playing "$recording" "$@"
  local expected seconds clip_peak peak
  expected=$(sounding_seconds "$clip")
  clip_peak=$(peak_amplitude "$clip")
  seconds=$(sounding_seconds "$recording")
  peak=$(peak_amplitude "$recording")
  local bounds
  bounds=$(awk -v e="$expected" 'BEGIN {
    t = 0.01 + 0.02 * e; lo = e - t; if (lo < e / 2) lo = e / 2; print lo, e + t }')
  local level_bounds
  level_bounds=$(awk -v p="$clip_peak" 'BEGIN { print 0.8 * p, 1.2 * p }')
  # shellcheck disable=SC2086
  if within "$seconds" $bounds && within "$peak" $level_bounds; then
    echo "ok: $cue: ${seconds} s of sound at peak $peak (clip: ${expected} s, peak $clip_peak)"
  else
    echo "FAIL: $cue: ${seconds} s of sound at peak $peak;" \
      "expected ${expected} s (within $bounds) at peak $clip_peak" >&2
    failures=$((failures + 1))
  fi
}

# The move click, a victory heard to its end (VIT01, the longest clip) and a defeat.
expect_clip move MOVE move +1500
expect_clip Vit01 VIT01 Vit01 +4500
expect_clip Derr05 DERR05 Derr05 +2500
# A clip started while another plays replaces it: VIT01 is cut off by MOVE 0.6 s in.
expect_sounding replaced 0.4 1.3 VIT01 +600 MOVE +2500
# A name with no clip plays nothing at all.
expect_sounding unknown 0 0 NoSuchCue +1000

# The server goes away while a clip plays; the player must carry on without sound and
# the program must end normally.
parec --device="$sink.monitor" --raw >/dev/null 2>>"$work/parec.log" &
recorder_pid=$!
"$play_cues" VIT01 +700 move +300 Vit02 +1500 &
player_pid=$!
sleep 0.5
stop_process "$server_pid"
server_pid=""
stop_process "$recorder_pid"
recorder_pid=""
if timeout 30 tail --pid="$player_pid" -f /dev/null && wait "$player_pid"; then
  echo "ok: server lost while playing: the player ended normally"
else
  echo "FAIL: server lost while playing: the player did not end normally" >&2
  kill "$player_pid" 2>/dev/null || true
  failures=$((failures + 1))
fi

if ((failures > 0)); then
  echo "$failures playback check(s) failed" >&2
  exit 1
fi
echo "all playback checks passed"
