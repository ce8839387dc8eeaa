#!/usr/bin/env bash
# The game in a browser (WebAssembly + WebGL 2), from the same sources as the desktop build.
#   scripts/web.sh            install what is missing, build into build-web/ and serve it on 127.0.0.1
#   scripts/web.sh build      the same without serving
#   scripts/web.sh serve      serve build-web/ as it is
#   scripts/web.sh test       build, then run the browser tests in headless Chromium
#   scripts/web.sh libraries  only the libraries' browser builds (into the cache)
# The libraries (SDL2, Bullet, Recast/Detour, Dear ImGui, SQLite, stb, GLM) come from Debian's source
# packages of the versions the desktop build uses; their browser builds are kept in a cache folder
# outside the clone, one folder per library version, and built only when that version changes.
# KORVEX_WEB_CACHE moves the cache, KORVEX_WEB_PORT the port (8080), KORVEX_WEB_JOBS the build jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
cache="${KORVEX_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/korvex-web}"
jobs="${KORVEX_WEB_JOBS:-$(nproc)}"
port="${KORVEX_WEB_PORT:-8080}"
out="$root/build-web"
# Debian's emscripten finds its JavaScript optimiser's parser (node-acorn) here.
export NODE_PATH=/usr/share/nodejs
export EMCC_SKIP_SANITY_CHECK=1

SUDO=""
[[ $(id -u) -ne 0 ]] && SUDO="sudo"

install_packages() {
  local wanted=(emscripten chromium dpkg-dev tcl cmake make libglm-dev libstb-dev
    libsdl2-dev libbullet-dev librecast-dev libimgui-dev libsqlite3-dev) missing=()
  for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  command -v npm >/dev/null || missing+=(npm)
  if ((${#missing[@]})); then
    echo "web: installing ${missing[*]}"
    $SUDO apt-get update
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
  fi
}

# apt-get source needs a deb-src entry for the archive the machine already installs from.
ensure_deb_src() {
  if apt-get source --print-uris -qq libsdl2 >/dev/null 2>&1 &&
    [[ -n "$(apt-get source --print-uris -qq libsdl2 2>/dev/null)" ]]; then
    return
  fi
  local list=/etc/apt/sources.list.d/korvex-deb-src.sources
  local entry
  entry=$(grep -h -A4 '^Types: deb$' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -5 || true)
  if [[ -n "$entry" ]]; then
    printf '%s\n' "$entry" | sed 's/^Types: deb$/Types: deb-src/' | $SUDO tee "$list" >/dev/null
  else
    grep -h '^deb ' /etc/apt/sources.list | grep -v 'https\?://[^ ]*\(google\|nodesource\)' |
      sed 's/^deb /deb-src /' | $SUDO tee /etc/apt/sources.list.d/korvex-deb-src.list >/dev/null
  fi
  $SUDO apt-get update
}

# The source version of the installed desktop package, so both builds use the same library.
source_version() { dpkg-query -W -f='${source:Version}' "$1"; }

# Unpacks Debian's source package (patches applied) into $cache/src and prints its folder.
fetch_source() {
  local name="$1" version="$2" upstream
  upstream="${version#*:}"
  upstream="${upstream%-*}"
  mkdir -p "$cache/src"
  if [[ ! -d "$cache/src/$name-$upstream" ]]; then
    (cd "$cache/src" && apt-get source -qq "$name=$version" >/dev/null)
  fi
  echo "$cache/src/$name-$upstream"
}

emversion() { emcc --version | sed -n '1s/.* \([0-9][0-9.]*\) .*/\1/p'; }

# prefix NAME PACKAGE: the cache folder of NAME at the version of Debian package PACKAGE.
prefix_of() { echo "$cache/$1-$(source_version "$2" | tr ':~' '__')-em$(emversion)"; }

build_sdl() {
  local prefix src
  prefix=$(prefix_of sdl2 libsdl2-dev)
  [[ -f "$prefix/.built" ]] && return
  src=$(fetch_source libsdl2 "$(source_version libsdl2-dev)")
  rm -rf "$prefix" "$prefix.build"
  emcmake cmake -S "$src" -B "$prefix.build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF >/dev/null
  cmake --build "$prefix.build" -j "$jobs" --target install >/dev/null
  rm -rf "$prefix.build"
  touch "$prefix/.built"
}

build_bullet() {
  local prefix src
  prefix=$(prefix_of bullet libbullet-dev)
  [[ -f "$prefix/.built" ]] && return
  src=$(fetch_source bullet "$(source_version libbullet-dev)")
  rm -rf "$prefix" "$prefix.build"
  emcmake cmake -S "$src" -B "$prefix.build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DBUILD_SHARED_LIBS=OFF -DINSTALL_LIBS=ON -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF \
    -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF \
    -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF -DBUILD_BULLET3=OFF -DUSE_GLUT=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF \
    >/dev/null
  for target in LinearMath BulletCollision BulletDynamics; do
    cmake --build "$prefix.build" -j "$jobs" --target "$target" >/dev/null
  done
  mkdir -p "$prefix/lib" "$prefix/include"
  find "$prefix.build" -name 'lib*.a' -exec cp {} "$prefix/lib/" \;
  (cd "$src/src" && find . -name '*.h' -exec cp --parents {} "$prefix/include/" \;)
  rm -rf "$prefix.build"
  touch "$prefix/.built"
}

build_recast() {
  local prefix src
  prefix=$(prefix_of recast librecast-dev)
  [[ -f "$prefix/.built" ]] && return
  src=$(fetch_source recastnavigation "$(source_version librecast-dev)")
  rm -rf "$prefix" "$prefix.build"
  emcmake cmake -S "$src" -B "$prefix.build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DBUILD_SHARED_LIBS=OFF -DRECASTNAVIGATION_DEMO=OFF -DRECASTNAVIGATION_TESTS=OFF \
    -DRECASTNAVIGATION_EXAMPLES=OFF >/dev/null
  cmake --build "$prefix.build" -j "$jobs" --target install >/dev/null
  rm -rf "$prefix.build"
  touch "$prefix/.built"
}

# Dear ImGui with its SDL2 and OpenGL 3 backends in one library, as Debian's libimgui is; stb's
# implementations (font rasteriser, rectangle packer, PNG writer) go beside it as Debian's libstb.
build_imgui() {
  local prefix src sdl stb
  prefix=$(prefix_of imgui libimgui-dev)
  sdl=$(prefix_of sdl2 libsdl2-dev)
  stb=$(prefix_of stb libstb-dev)
  if [[ ! -f "$stb/.built" ]]; then
    rm -rf "$stb" && mkdir -p "$stb/include" "$stb/lib"
    cp /usr/include/stb/stb_truetype.h /usr/include/stb/stb_rect_pack.h /usr/include/stb/stb_image_write.h "$stb/include/"
    printf '%s\n' '#define STB_TRUETYPE_IMPLEMENTATION' '#define STB_RECT_PACK_IMPLEMENTATION' \
      '#define STB_IMAGE_WRITE_IMPLEMENTATION' '#include "stb_rect_pack.h"' '#include "stb_truetype.h"' \
      '#include "stb_image_write.h"' >"$stb/stb.c"
    emcc -O2 -c "$stb/stb.c" -I"$stb/include" -o "$stb/stb.o"
    emar rcs "$stb/lib/libstb.a" "$stb/stb.o"
    rm "$stb/stb.c" "$stb/stb.o"
    touch "$stb/.built"
  fi
  [[ -f "$prefix/.built" ]] && return
  src=$(fetch_source imgui "$(source_version libimgui-dev)")
  rm -rf "$prefix" && mkdir -p "$prefix/include/imgui/backends" "$prefix/lib" "$prefix/obj"
  cp "$src"/*.h "$prefix/include/imgui/"
  cp "$src"/backends/imgui_impl_sdl.h "$src"/backends/imgui_impl_opengl3.h "$src"/backends/imgui_impl_opengl3_loader.h \
    "$prefix/include/imgui/backends/" 2>/dev/null || true
  local files=("$src"/imgui.cpp "$src"/imgui_draw.cpp "$src"/imgui_tables.cpp "$src"/imgui_widgets.cpp
    "$src"/imgui_demo.cpp "$src"/backends/imgui_impl_sdl.cpp "$src"/backends/imgui_impl_opengl3.cpp)
  printf '%s\n' "${files[@]}" | xargs -P "$jobs" -I{} sh -c \
    'em++ -O2 -std=c++17 -c "$1" -I"$2/include/imgui" -I"$3/include" -I"$4/include/SDL2" -o "$2/obj/$(basename "$1" .cpp).o"' \
    _ {} "$prefix" "$stb" "$sdl"
  emar rcs "$prefix/lib/libimgui.a" "$prefix"/obj/*.o
  rm -rf "$prefix/obj"
  touch "$prefix/.built"
}

# SQLite's one-file form is made from its source tree by its own makefile (with tclsh), natively.
build_sqlite() {
  local prefix src
  prefix=$(prefix_of sqlite3 libsqlite3-dev)
  [[ -f "$prefix/.built" ]] && return
  src=$(fetch_source sqlite3 "$(source_version libsqlite3-dev)")
  rm -rf "$prefix" "$prefix.build" && mkdir -p "$prefix/include" "$prefix/lib" "$prefix.build"
  (cd "$prefix.build" && "$src/configure" >/dev/null && make -j "$jobs" sqlite3.c >/dev/null)
  cp "$prefix.build/sqlite3.h" "$prefix/include/"
  # No threads, no extension loading in the page; the rest as the desktop library.
  emcc -O2 -c "$prefix.build/sqlite3.c" -o "$prefix.build/sqlite3.o" -DSQLITE_THREADSAFE=0 \
    -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_FOREIGN_KEYS=0
  emar rcs "$prefix/lib/libsqlite3.a" "$prefix.build/sqlite3.o"
  rm -rf "$prefix.build"
  touch "$prefix/.built"
}

build_glm() {
  local prefix
  prefix=$(prefix_of glm libglm-dev)
  [[ -f "$prefix/.built" ]] && return
  rm -rf "$prefix" && mkdir -p "$prefix/include"
  cp -r /usr/include/glm "$prefix/include/"
  touch "$prefix/.built"
}

# Side by side (their configure steps are slow and serial); ImGui then builds on SDL's headers.
build_libraries() {
  local pids=() pid
  for lib in sdl bullet recast sqlite glm; do
    "build_$lib" &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid"; done
  build_imgui
}

build_game() {
  # A compiler cache, where there is one, makes a rebuild of unchanged sources nearly free.
  if command -v ccache >/dev/null; then export CMAKE_CXX_COMPILER_LAUNCHER=ccache; fi
  emcmake cmake -S "$root" -B "$out" -DCMAKE_BUILD_TYPE=Release -DKORVEX_WEB=ON \
    -DKORVEX_WEB_SDL2="$(prefix_of sdl2 libsdl2-dev)" -DKORVEX_WEB_BULLET="$(prefix_of bullet libbullet-dev)" \
    -DKORVEX_WEB_RECAST="$(prefix_of recast librecast-dev)" -DKORVEX_WEB_IMGUI="$(prefix_of imgui libimgui-dev)" \
    -DKORVEX_WEB_SQLITE="$(prefix_of sqlite3 libsqlite3-dev)" -DKORVEX_WEB_STB="$(prefix_of stb libstb-dev)" \
    -DKORVEX_WEB_GLM="$(prefix_of glm libglm-dev)" >/dev/null
  cmake --build "$out" -j "$jobs" --target korvex
}

node_modules() {
  # puppeteer-core drives the system Chromium and downloads no browser of its own.
  if [[ ! -d "$root/tests/web/node_modules/puppeteer-core" ]]; then
    (cd "$root/tests/web" && npm ci --no-audit --no-fund --loglevel=error)
  fi
}

serve() {
  echo "web: open http://127.0.0.1:$port/ (Ctrl-C stops the server)"
  exec node "$root/tests/web/serve.js" "$out" "$port"
}

run_tests() {
  node_modules
  node "$root/tests/web/browser-tests.js" "$out" "${KORVEX_NATIVE:-}"
}

main() {
  local mode="${1:-all}"
  case "$mode" in
    build | all | test | libraries)
      install_packages
      ensure_deb_src
      build_libraries
      [[ "$mode" == libraries ]] || build_game
      ;;
  esac
  case "$mode" in
    all | serve) serve ;;
    test) run_tests ;;
    build | libraries) ;;
    *)
      echo "usage: scripts/web.sh [build|serve|test]" >&2
      exit 2
      ;;
  esac
}
main "$@"
