# SPDX-License-Identifier: GPL-3.0-or-later
# calcorella_warnings: the warnings every target of the project is built with. Each target links
# it PRIVATE, so that code from elsewhere built in the tree (GoogleTest) keeps its own flags.
add_library(calcorella_warnings INTERFACE)
if(MSVC)
  # /utf-8: the sources are UTF-8, which MSVC does not assume.
  target_compile_options(calcorella_warnings INTERFACE /W4 /utf-8)
else()
  target_compile_options(calcorella_warnings INTERFACE -Wall -Wextra -pedantic)
endif()
# g++ 12 reports -Wrestrict falsely for std::u16string assignments at -O2 (GCC bug 105651).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(calcorella_warnings INTERFACE -Wno-restrict)
endif()
if(CALCORELLA_WERROR)
  target_compile_options(calcorella_warnings INTERFACE $<IF:$<CXX_COMPILER_ID:MSVC>,/WX,-Werror>)
endif()
