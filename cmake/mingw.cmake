# SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
# SPDX-License-Identifier: GPL-3.0-or-later
# Building with MinGW-w64 (from Debian, for Windows): every program is one file that runs from any
# folder, with the C++ runtime, libgcc and winpthread linked in, stripped in Release; GoogleTest is
# built from its sources, since there is no GoogleTest for Windows to find.
add_link_options(-static -static-libgcc -static-libstdc++ $<$<CONFIG:Release>:-s>)

if(QINGWU_BUILD_TESTS)
  set(QINGWU_GOOGLETEST_SOURCES /usr/src/googletest CACHE PATH "GoogleTest's sources, built for Windows")
  set(INSTALL_GTEST OFF CACHE BOOL "")
  add_subdirectory(${QINGWU_GOOGLETEST_SOURCES} googletest EXCLUDE_FROM_ALL)
endif()
