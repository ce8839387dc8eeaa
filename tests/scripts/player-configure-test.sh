#!/usr/bin/env bash
# A player's build folder (scripts/play.sh): configuring the game alone needs neither GoogleTest nor
# Google Benchmark and makes no test target, and configuring again rewrites no generated source, so
# a later launch relinks nothing.
#   player-configure-test.sh SOURCE_DIR SCRATCH_BUILD_DIR
set -euo pipefail
src="$1"
dir="$2"
fail() { echo "FAIL: $*" >&2; exit 1; }
rm -rf "$dir"
trap 'rm -rf "$dir"' EXIT
configure() {
  cmake -S "$src" -B "$dir" -DKORVEX_BUILD_TESTS=OFF \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >"$dir.log" 2>&1 ||
    { cat "$dir.log" >&2; fail "the game alone does not configure without the test libraries"; }
}
configure
generated=("$dir/layer_anchor.cpp" "$dir/generated/app/WindowIconPng.h")
before=$(stat -c '%n %y' "${generated[@]}")
sleep 0.05  # past the file system's time stamp resolution
configure
after=$(stat -c '%n %y' "${generated[@]}")
[[ "$before" == "$after" ]] || fail "configuring again rewrote generated sources:
$before
$after"
if cmake --build "$dir" --target help | grep -q 'korvex_tests\|korvex_bench'; then
  fail "a build without tests still has the test or benchmark targets"
fi
rm -f "$dir.log"
echo "player configure ok"
