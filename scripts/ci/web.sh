#!/usr/bin/env bash
# The browser build and its tests in headless Chromium, beside the other checks: builds only the game
# target (the libraries' browser builds come from the cache outside the clone, rebuilt only when their
# Debian version changes) and compares the autopilot's summary with the native build's.
#   web.sh [NATIVE_BUILD_FOLDER]
set -euo pipefail
cd "$(dirname "$0")/../.."
native="${1:-build}/korvex"
started=$SECONDS
scripts/web.sh build
echo "web: built in $((SECONDS - started)) s"
gzipped=0
for file in build-web/index.html build-web/korvex-page.js build-web/korvex.js build-web/korvex.wasm \
  build-web/korvex.data build-web/korvex.png; do
  gzipped=$((gzipped + $(gzip -9 -c "$file" | wc -c)))
done
echo "web: the page's files take $((gzipped / 1024)) KiB gzipped (budget 8192 KiB)"
if ((gzipped > 8 * 1024 * 1024)); then
  echo "web: the page's files are over the 8 MB budget" >&2
  exit 1
fi
tested=$SECONDS
KORVEX_NATIVE="$PWD/$native" scripts/web.sh test
echo "web: browser tests in $((SECONDS - tested)) s"
