#!/usr/bin/env bash
# Installs the Debian packages that are missing: `deps.sh player` what building and playing the game
# needs, `deps.sh` (or `deps.sh developer`) that and what the tests, benchmarks, fuzzers, recordings
# and the Debian package add.
set -euo pipefail
PLAYER=(cmake g++ make pkg-config
  libsdl2-dev libepoxy-dev libglm-dev libimgui-dev libstb-dev
  libopenal-dev libsqlite3-dev libbullet-dev librecast-dev
  libgl1 libgl1-mesa-dri fonts-dejavu-core)
DEVELOPER=(libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth clang libclang-rt-dev sqlite3 ffmpeg python3-matplotlib
  file dpkg-dev lintian desktop-file-utils appstream man-db)
case "${1:-developer}" in
  player) PACKAGES=("${PLAYER[@]}") ;;
  developer) PACKAGES=("${PLAYER[@]}" "${DEVELOPER[@]}") ;;
  *) echo "usage: deps.sh [player|developer]" >&2; exit 2 ;;
esac
# One query for the whole list: it runs on every launch of play.sh.
installed=$(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${PACKAGES[@]}" 2>/dev/null || true)
missing=()
for p in "${PACKAGES[@]}"; do
  grep -qx "$p installed" <<<"$installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""
  [[ $(id -u) -ne 0 ]] && SUDO="sudo"
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
