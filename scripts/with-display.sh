#!/usr/bin/env bash
# Runs a command with a display: the real one when set, else a virtual framebuffer.
set -euo pipefail
if [[ -z "${DISPLAY:-}" ]] && command -v xvfb-run >/dev/null; then
  exec xvfb-run -a -s "-screen 0 1280x720x24" "$@"
fi
exec "$@"
