# SPDX-License-Identifier: GPL-3.0-or-later
# Cross build for 64-bit Windows with Debian's mingw-w64. The posix threads variant, because
# its libstdc++ has std::thread and std::mutex. Without the window the runtime is linked in, so the
# programs run without MinGW's DLLs beside them; with it they share the DLLs that Qt's own need
# (CALCORELLA_MINGW_SHARED_RUNTIME). The windows presets run the tests through Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CALCORELLA_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${CALCORELLA_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${CALCORELLA_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${CALCORELLA_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${CALCORELLA_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

if(NOT CALCORELLA_MINGW_SHARED_RUNTIME)
  set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
endif()

