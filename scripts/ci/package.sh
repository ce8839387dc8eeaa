#!/usr/bin/env bash
# The Debian package as the README builds it: cpack in the build folder, then lintian, which must
# find no error and no warning, and the dependencies that dpkg-shlibdeps cannot see.
#   package.sh [BUILD_FOLDER]
set -euo pipefail
cd "$(dirname "$0")/../.."
dir="${1:-build}"
(cd "$dir" && cpack -G DEB >/dev/null)
deb=$(ls "$dir"/korvex_*_amd64.deb)
if ! report=$(lintian --fail-on error,warning "$deb" 2>&1); then
  grep -v 'running with root privileges' <<<"$report" || true
  echo "FAIL: lintian finds errors or warnings in $deb"
  exit 1
fi
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libgl1 fonts-dejavu-core libsdl2-2.0-0 libopenal1; do
  grep -q "\b$needed\b" <<<"$depends" || { echo "FAIL: the package does not depend on $needed: $depends"; exit 1; }
done
echo "package ok: $deb"
