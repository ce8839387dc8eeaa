# The browser build (WebAssembly + WebGL 2) with Debian's emscripten: only the game target, linked to
# a .js beside a page of our own (web/index.html). scripts/web.sh builds the libraries into a cache
# folder and passes their prefixes in KORVEX_WEB_<NAME>.
foreach(name SDL2 BULLET RECAST IMGUI SQLITE STB GLM)
  if(NOT KORVEX_WEB_${name})
    message(FATAL_ERROR "KORVEX_WEB_${name} is not set: build the browser version with scripts/web.sh")
  endif()
endforeach()

# Debian's emscripten finds its JavaScript optimiser's parser (node-acorn) only through NODE_PATH.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
# -O2 without link-time passes: the page stays within its size budget and CI within its time.
set(CMAKE_CXX_FLAGS_RELEASE "-O2")
# Emscripten's C++ library predates a few C++20 pieces the game uses; cmake/web/include fills them in.
set(KORVEX_WEB_INCLUDES
  ${CMAKE_CURRENT_SOURCE_DIR}/cmake/web/include
  ${KORVEX_WEB_SDL2}/include/SDL2 ${KORVEX_WEB_BULLET}/include ${KORVEX_WEB_RECAST}/include/recastnavigation
  ${KORVEX_WEB_IMGUI}/include/imgui ${KORVEX_WEB_SQLITE}/include ${KORVEX_WEB_STB}/include ${KORVEX_WEB_GLM}/include)
add_compile_options(-Wno-deprecated-experimental-coroutine)

file(GLOB_RECURSE KORVEX_PLATFORM_SOURCES CONFIGURE_DEPENDS src/platform/*.cpp)
file(GLOB_RECURSE KORVEX_GAME_SOURCES CONFIGURE_DEPENDS
  src/cells/*.cpp src/vehicle/*.cpp src/weapons/*.cpp src/zombies/*.cpp src/levels/*.cpp
  src/economy/*.cpp src/survivors/*.cpp src/retention/*.cpp src/feedback/*.cpp src/ui/*.cpp src/console/*.cpp)
file(GLOB_RECURSE KORVEX_CONTENT_SOURCES CONFIGURE_DEPENDS src/content/*.cpp src/app/*.cpp)

add_library(korvex_platform STATIC ${KORVEX_PLATFORM_SOURCES})
target_include_directories(korvex_platform PUBLIC src)
target_include_directories(korvex_platform SYSTEM PUBLIC ${KORVEX_WEB_INCLUDES})
add_library(korvex_game STATIC ${KORVEX_GAME_SOURCES})
target_link_libraries(korvex_game PUBLIC korvex_platform)
add_executable(korvex ${KORVEX_CONTENT_SOURCES})
include(cmake/WindowIcon.cmake)
korvex_window_icon(korvex)
target_link_libraries(korvex PRIVATE korvex_game
  ${KORVEX_WEB_IMGUI}/lib/libimgui.a ${KORVEX_WEB_STB}/lib/libstb.a ${KORVEX_WEB_SDL2}/lib/libSDL2.a
  ${KORVEX_WEB_BULLET}/lib/libBulletDynamics.a ${KORVEX_WEB_BULLET}/lib/libBulletCollision.a
  ${KORVEX_WEB_BULLET}/lib/libLinearMath.a
  ${KORVEX_WEB_RECAST}/lib/libDetourTileCache.a ${KORVEX_WEB_RECAST}/lib/libDetourCrowd.a
  ${KORVEX_WEB_RECAST}/lib/libDetour.a ${KORVEX_WEB_RECAST}/lib/libRecast.a
  ${KORVEX_WEB_SQLITE}/lib/libsqlite3.a)
target_compile_definitions(korvex PRIVATE KORVEX_VERSION="${PROJECT_VERSION}")
# As on the desktop: the standard and glm headers parsed once per target.
set(KORVEX_WEB_PRECOMPILED <string> <vector> <algorithm> <memory> <functional> <cmath> <cstdint>
  <optional> <string_view> <array> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
foreach(target korvex_platform korvex_game korvex)
  target_precompile_headers(${target} PRIVATE ${KORVEX_WEB_PRECOMPILED})
endforeach()

# The fonts the interface draws with, at the path the desktop reads them from.
set(KORVEX_WEB_FONTS /usr/share/fonts/truetype/dejavu)
target_link_options(korvex PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
  -sENVIRONMENT=web -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1 -lopenal -lidbfs.js
  "-sEXPORTED_RUNTIME_METHODS=['FS','ccall','addRunDependency','removeRunDependency']"
  "-sEXPORTED_FUNCTIONS=['_main','_korvex_probe']"
  "--preload-file=${KORVEX_WEB_FONTS}/DejaVuSans.ttf@${KORVEX_WEB_FONTS}/DejaVuSans.ttf"
  "--preload-file=${KORVEX_WEB_FONTS}/DejaVuSans-Bold.ttf@${KORVEX_WEB_FONTS}/DejaVuSans-Bold.ttf")

# The page, its script and the icon go beside korvex.js / korvex.wasm / korvex.data.
foreach(page index.html korvex-page.js)
  configure_file(${CMAKE_CURRENT_SOURCE_DIR}/web/${page} ${CMAKE_CURRENT_BINARY_DIR}/${page} COPYONLY)
endforeach()
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/assets/icons/256x256/korvex.png ${CMAKE_CURRENT_BINARY_DIR}/korvex.png COPYONLY)
