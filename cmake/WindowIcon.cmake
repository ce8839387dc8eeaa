# The window's icon, compiled in from the drawn 64-pixel PNG (read at configure time), for the
# desktop and the browser build alike.
function(korvex_window_icon target)
  set(png ${CMAKE_CURRENT_SOURCE_DIR}/assets/icons/64x64/korvex.png)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${png})
  file(READ ${png} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/generated/app/WindowIconPng.h
    CONTENT "#pragma once\n// Generated from assets/icons/64x64/korvex.png by cmake/WindowIcon.cmake.\n\
inline constexpr unsigned char kWindowIconPng[] = {${bytes}};\n")
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_BINARY_DIR}/generated)
endfunction()
