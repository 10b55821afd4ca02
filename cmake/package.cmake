# SPDX-FileCopyrightText: 2026 The Qingwu Guali authors
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package of the program, made by CPack from the install rules: tools/package.sh.
include(GNUInstallDirs)

set(QINGWU_PACKAGE_MAINTAINER "Qingwu Guali maintainers <maintainers@qingwu-guali.invalid>"
    CACHE STRING "Maintainer field of the Debian package and its changelog")
set(package_docdir ${CMAKE_INSTALL_DATADIR}/doc/qingwu-guali)

# The changelog, the manual page and the copyright file give the name and version the top-level
# CMakeLists.txt sets. Debian wants the first two compressed, without a time stamp inside.
configure_file(packaging/copyright.in copyright @ONLY)
configure_file(packaging/changelog.in changelog @ONLY)
configure_file(packaging/qingwu-guali.1.in qingwu-guali.1 @ONLY)
set(compressed_docs)
foreach(source ${CMAKE_CURRENT_BINARY_DIR}/changelog ${CMAKE_CURRENT_BINARY_DIR}/qingwu-guali.1)
  get_filename_component(name ${source} NAME)
  add_custom_command(OUTPUT ${name}.gz COMMAND gzip -9n -c ${source} > ${name}.gz
                     DEPENDS ${source} VERBATIM)
  list(APPEND compressed_docs ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
endforeach()
add_custom_target(compressed_docs ALL DEPENDS ${compressed_docs})

install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz
        DESTINATION ${package_docdir})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/qingwu-guali.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME qingwu-guali)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${QINGWU_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/strip_sections.cmake)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The program maps its 宋体 and 隶书 faces to these; it ships no font of its own.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-arphic-ukai, fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "${QINGWU_PROGRAM_NAME} hexagram fortune readings from a name and the lunar date")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Qingwu Guali, the Green Parasol Hexagram Almanac, is a small desktop program"
  "for Chinese-speaking users. From the stroke sum of a name and the present"
  "lunar date and double-hour it casts a hexagram line in the manner of"
  "plum-blossom numerology and shows that line's short modern-Chinese reading"
  "for the year, the month, the day or the double-hour. Everything it knows is"
  "built in: it reads and writes no files and does not use the network. Its own"
  "edition's calendar covers 26 January to 31 December 2009; --edition runs the"
  "edition of any year from 1901 to 2099, or of the present year."
  ""
  "${QINGWU_PROGRAM_NAME}是一个小巧的桌面程序：输入姓名、出生日期与时刻，选择性别，"
  "即可查看本年、本月、本日或本时运势。程序按姓名笔画与当前农历日期、"
  "时辰以梅花易数之法起卦，显示所得爻的白话解读。程序内置笔画表、"
  "爻辞解读和农历，不读写任何文件，也不联网。本版日历覆盖 2009 年"
  "1 月 26 日至 12 月 31 日；"
  "以 --edition 可运行 1901 至 2099 年任一年的版本。")
include(CPack)
