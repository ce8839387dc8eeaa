# Run by CPack before it builds a package. The Debian generator needs `file` to find the binaries and
# dpkg-shlibdeps (dpkg-dev) to declare the libraries they load; without the latter it would build a
# package that depends on nothing, so stop and say what to install.
if(CPACK_GENERATOR STREQUAL "DEB")
  foreach(tool file dpkg-shlibdeps)
    find_program(KORVEX_PACKAGE_TOOL_${tool} ${tool})
    if(NOT KORVEX_PACKAGE_TOOL_${tool})
      message(FATAL_ERROR "cpack -G DEB needs ${tool}: install the packages file and dpkg-dev "
                          "(scripts/deps.sh installs them)")
    endif()
  endforeach()
endif()
