#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs into a staging folder and checks the installed desktop files the way desktops and
# software centres read them: the layout, desktop-file-validate, appstreamcli, the manual
# page under groff and mandoc.
#
# Usage: installed_files.sh BUILD_DIR APP_ID
set -euo pipefail

build=${1:?usage: installed_files.sh BUILD_DIR APP_ID}
app_id=${2:?usage: installed_files.sh BUILD_DIR APP_ID}
work=$(mktemp -d "${TMPDIR:-/tmp}/tavolen-files.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

for tool in desktop-file-validate appstreamcli groff mandoc; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (tools/setup)" >&2; exit 1; }
done

DESTDIR=$work/stage cmake --install "$build" --prefix /usr/local >/dev/null
prefix=$work/stage/usr/local
expected=(
  bin/tavolen
  bin/tavolen-analyze
  lib/tavolen/libtavolen_audio.so
  "share/applications/$app_id.desktop"
  "share/metainfo/$app_id.metainfo.xml"
  "share/icons/hicolor/scalable/apps/$app_id.svg"
  share/man/man6/tavolen.6.gz
  share/man/man6/tavolen-analyze.6.gz
  share/doc/tavolen/copyright
)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x$size/apps/$app_id.png")
done
for file in "${expected[@]}"; do
  [[ -f $prefix/$file ]] || fail "the install has no $file"
done
echo "ok: ${#expected[@]} files where they belong"

# validate prints nothing when the entry is clean; any hint or warning is a failure here.
desktop=$prefix/share/applications/$app_id.desktop
if report=$(desktop-file-validate "$desktop" 2>&1) && [[ -z $report ]]; then
  echo "ok: desktop-file-validate"
else
  fail "desktop-file-validate: $report"
fi
grep -qx 'GenericName=Reversi' "$desktop" || fail "the desktop entry's GenericName is not Reversi"
grep -qx 'Categories=Game;BoardGame;' "$desktop" || fail "the desktop entry's categories"
grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry's icon"
# Every language the game speaks names and describes it in the menus and software centres.
languages=(ar de es fr it ja nl pl pt_BR ru zh_CN)
failures_before_languages=$failures
for lang in "${languages[@]}"; do
  for key in GenericName Comment Keywords; do
    grep -q "^$key\[$lang\]=." "$desktop" || fail "the desktop entry has no $key[$lang]"
  done
done

metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
if report=$(appstreamcli validate --no-net --explain "$metainfo" 2>&1); then
  echo "ok: appstreamcli validate"
  # Warnings fail the validation; what is left is pedantic, printed for the record.
  grep -E '^[IP]:' <<<"$report" || true
else
  fail "appstreamcli validate: $report"
fi
for lang in "${languages[@]}"; do
  for element in summary p; do
    grep -q "<$element xml:lang=\"${lang/_/-}\">" "$metainfo" ||
      fail "the metainfo has no $element in $lang"
  done
done
((failures > failures_before_languages)) ||
  echo "ok: the desktop entry and the metainfo in ${#languages[@]} languages"

for name in tavolen tavolen-analyze; do
  page=$work/$name.6
  gzip -dc "$prefix/share/man/man6/$name.6.gz" >"$page"
  if report=$(groff -man -z -ww "$page" 2>&1) && [[ -z $report ]]; then
    echo "ok: groff -man -ww $name.6"
  else
    fail "groff on $name.6: $report"
  fi
  if report=$(mandoc -Tlint -W warning "$page" 2>&1); then
    echo "ok: mandoc -Tlint $name.6"
  else
    fail "mandoc on $name.6: $report"
  fi
done
page=$work/tavolen.6
for section in NAME SYNOPSIS DESCRIPTION MENUS OPTIONS FILES ENVIRONMENT "SEE ALSO"; do
  grep -qx "\.SH $section" "$page" || fail "the manual page has no $section section"
done
page=$work/tavolen-analyze.6
for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" "SEE ALSO"; do
  grep -qx "\.SH $section" "$page" || fail "the analysis command's manual page has no $section section"
done

if ((failures > 0)); then
  echo "$failures failed" >&2
  exit 1
fi
echo "all installed-file checks passed"
