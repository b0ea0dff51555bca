#!/usr/bin/env bash
# Installs the build into a temporary prefix, checks the installed files and
# starts the installed command until its options dialog is painted.
#   install_test.sh <build folder>
set -euo pipefail
build=$1
work=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# Width and height of a PNG file, from its header.
png_size() {
  local b
  read -r -a b <<<"$(od -An -tu1 -j16 -N8 "$1")"
  echo "$(((b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3])) $(((b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7]))"
}

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

program_dir=$(dirname "$(find "$prefix" -path '*/tornwick/tornwick' -type f)")
[ "$program_dir" = "$prefix/lib/tornwick" ] || fail "program folder is $program_dir"
[ -x "$program_dir/tornwick" ] || fail "no program in $program_dir"
[ -f "$program_dir/bmps/Farm01.jpg" ] || fail "no bmps folder beside the program"
[ -x "$prefix/bin/tornwick" ] || fail "no tornwick command in bin"
for size in 16 22 24 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/org.example.Tornwick.png
  [ -f "$icon" ] || fail "no ${size} px icon"
  [ "$(png_size "$icon")" = "$size $size" ] || fail "$icon is not ${size}x${size}"
done
desktop-file-validate "$prefix/share/applications/org.example.Tornwick.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/org.example.Tornwick.metainfo.xml" >/dev/null

# Started by name from another folder, as the desktop entry's Exec line does.
# The minimal platform writes every painted window to outputNNNN.png in the
# working folder: the first is the options dialog.
mkdir "$work/run"
cd "$work/run"
PATH=$prefix/bin:$PATH QT_QPA_PLATFORM=minimal QT_DEBUG_BACKINGSTORE=1 tornwick >"$work/log" 2>&1 &
pid=$!
for _ in $(seq 100); do
  shot=$(ls output*.png 2>/dev/null | tail -1 || true)
  [ -n "$shot" ] && break
  kill -0 "$pid" 2>/dev/null || { cat "$work/log" >&2; fail "the installed program ended before any window was painted"; }
  sleep 0.2
done
[ -n "$shot" ] || fail "no window painted within 20 s"
sleep 0.5
shot=$(ls output*.png | tail -1)
# 5610 x 4815 twips: 374 x 321 pixels.
[ "$(png_size "$shot")" = "374 321" ] || fail "the painted window ($(png_size "$shot")) is not the options dialog"
kill -0 "$pid" 2>/dev/null || fail "the installed program ended with its dialog open"
[ -f "$program_dir/options.txt" ] || fail "the program did not keep its options beside itself"
echo "installed and started from $prefix"
