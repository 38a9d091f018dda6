# SPDX-License-Identifier: GPL-3.0-or-later
# GoogleTest for the tests. A cross build finds no GoogleTest for its target, so it builds one
# from Debian's googletest sources with the same toolchain.
if(NOT CMAKE_CROSSCOMPILING)
  find_package(GTest REQUIRED)
  return()
endif()
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/cross)
find_package(GTest QUIET)
if(GTest_FOUND)
  return()
endif()
set(CALCORELLA_GTEST_SOURCE /usr/src/googletest/googletest
    CACHE PATH "GoogleTest sources built for cross builds")
if(NOT EXISTS ${CALCORELLA_GTEST_SOURCE}/CMakeLists.txt)
  message(FATAL_ERROR "No GoogleTest sources at ${CALCORELLA_GTEST_SOURCE} (Debian: googletest)")
endif()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${CALCORELLA_GTEST_SOURCE} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
# Its own CMakeLists names its libraries GTest::gtest and GTest::gtest_main.
