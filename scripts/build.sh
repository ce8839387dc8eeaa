#!/usr/bin/env bash
# Configures and builds one build folder: build.sh [FOLDER] [extra cmake args...]
# KORVEX_TARGETS="a b" builds only those targets (and what they need).
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-build}"
shift || true
cmake -S . -B "$dir" "$@" >/dev/null
# shellcheck disable=SC2086 # the target list splits on spaces
cmake --build "$dir" -j "$(nproc)" ${KORVEX_TARGETS:+--target $KORVEX_TARGETS}
