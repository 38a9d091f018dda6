# SPDX-License-Identifier: GPL-3.0-or-later
# Where the DLLs of a MinGW build with the window live: MinGW's runtime, which Qt's DLLs and the
# programs share, and Qt's own. CALCORELLA_WINDOWS_DLL_DIRS lists them for the package; Wine
# finds them there when the build runs its programs (see scripts/wine-run.sh).
set(CALCORELLA_WINDOWS_DLL_DIRS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS})
foreach(dll IN ITEMS libstdc++-6.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT IS_ABSOLUTE "${path}")
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know where ${dll} is")
  endif()
  cmake_path(GET path PARENT_PATH dir)
  list(APPEND CALCORELLA_WINDOWS_DLL_DIRS ${dir})
endforeach()
list(REMOVE_DUPLICATES CALCORELLA_WINDOWS_DLL_DIRS)

# Before any target is made: each takes its emulator from here.
if(CMAKE_CROSSCOMPILING_EMULATOR)
  list(JOIN CALCORELLA_WINDOWS_DLL_DIRS ":" wine_path)
  set(CMAKE_CROSSCOMPILING_EMULATOR env CALCORELLA_WINE_PATH=${wine_path}
                                    ${CMAKE_CROSSCOMPILING_EMULATOR})
endif()
