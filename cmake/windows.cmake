# The Windows build: every program is one file that runs from any folder, with the C++ runtime,
# libgcc and winpthread linked in, stripped in Release; the tests are built with GoogleTest from
# its sources, since there is no GoogleTest for Windows to find, and run whole under wine.
add_link_options(-static -static-libgcc -static-libstdc++ $<$<CONFIG:Release>:-s>)

if(QINGWU_BUILD_TESTS)
  set(QINGWU_GOOGLETEST_SOURCES /usr/src/googletest CACHE PATH "GoogleTest's sources, built for Windows")
  set(INSTALL_GTEST OFF CACHE BOOL "")
  add_subdirectory(${QINGWU_GOOGLETEST_SOURCES} googletest EXCLUDE_FROM_ALL)
  # One test per program: listing the cases would start the emulator once per case.
  function(gtest_discover_tests target)
    add_test(NAME ${target} COMMAND ${target})
  endfunction()
endif()
