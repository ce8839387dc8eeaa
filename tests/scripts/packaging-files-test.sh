#!/usr/bin/env bash
# The files a desktop and a software centre read: the desktop entry and the AppStream metadata pass
# their validators, the icon is there in every size the install rules name and at that size, the
# manual page renders cleanly, and the metadata's and the changelog's newest release is this version.
#   packaging-files-test.sh SOURCE_DIR VERSION
set -euo pipefail
src="$1"
version="$2"
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in desktop-file-validate appstreamcli man; do
  command -v "$tool" >/dev/null ||
    fail "$tool is missing: scripts/deps.sh installs desktop-file-utils, appstream and man-db"
done
desktop-file-validate "$src/assets/korvex.desktop" || fail "desktop-file-validate refused the desktop entry"
appstreamcli validate --no-net "$src/assets/korvex.metainfo.xml" || fail "appstreamcli refused the metainfo"
grep -q '^Keywords=' "$src/assets/korvex.desktop" || fail "the desktop entry has no Keywords"
icon=$(sed -n 's/^Icon=//p' "$src/assets/korvex.desktop")
sizes=$(sed -n 's/^foreach(size \([0-9 ]*\))$/\1/p' "$src/CMakeLists.txt")
[[ -n "$sizes" ]] || fail "no icon sizes found in CMakeLists.txt"
for size in $sizes; do
  png="$src/assets/icons/${size}x${size}/$icon.png"
  [[ -f "$png" ]] || fail "no $png"
  # The PNG header's width and height, big-endian, at bytes 16..23.
  read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
    awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [[ "$width" == "$size" && "$height" == "$size" ]] || fail "$png is ${width}x$height"
done
warnings=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$src/packaging/korvex.6" 2>&1 >/dev/null)
[[ -z "$warnings" ]] || fail "the manual page renders with warnings: $warnings"
head -1 "$src/packaging/changelog" | grep -q "^korvex ($version) " ||
  fail "the changelog's newest entry is not $version: $(head -1 "$src/packaging/changelog")"
grep -q "<release version=\"$version\"" "$src/assets/korvex.metainfo.xml" ||
  fail "the metainfo has no release $version"
echo "packaging files ok"
