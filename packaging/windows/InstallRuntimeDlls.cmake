# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the DLLs that PROGRAMS and MODULES import, directly or through each other, from the
# folders DLL_DIRS, into DESTINATION; the DLLs found nowhere there are Windows' own. OBJDUMP reads
# the import tables; STRIP takes the debugging symbols out of the copies. CMake matches the names in lower case, as Windows does, but looks them up as
# such, so a DLL named in mixed case (Qt6Core.dll) is found here by comparing names in lower case.
set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM windows+pe)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL objdump)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND ${OBJDUMP})

# The DLLs of the folders by their names in lower case.
set(dll_names)
foreach(dir IN LISTS DLL_DIRS)
  file(GLOB dlls LIST_DIRECTORIES false "${dir}/*.dll")
  foreach(dll IN LISTS dlls)
    cmake_path(GET dll FILENAME name)
    string(TOLOWER "${name}" name)
    if(NOT DEFINED "dll_${name}")
      set("dll_${name}" ${dll})
    endif()
  endforeach()
endforeach()

# Again with the DLLs found so far, until their imports add none.
set(libraries)
set(previous "none yet")
while(NOT libraries STREQUAL previous)
  file(GET_RUNTIME_DEPENDENCIES
       EXECUTABLES ${PROGRAMS}
       LIBRARIES ${libraries}
       MODULES ${MODULES}
       DIRECTORIES ${DLL_DIRS}
       PRE_EXCLUDE_REGEXES [[^api-ms-]] [[^ext-ms-]]
       RESOLVED_DEPENDENCIES_VAR resolved
       UNRESOLVED_DEPENDENCIES_VAR unresolved)
  set(found ${resolved})
  foreach(name IN LISTS unresolved)
    string(TOLOWER "${name}" name)
    if(DEFINED "dll_${name}")
      list(APPEND found ${dll_${name}})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES found)
  list(SORT found)
  set(previous "${libraries}")
  set(libraries "${found}")
endwhile()
file(INSTALL ${libraries} DESTINATION ${DESTINATION})
foreach(dll IN LISTS libraries)
  cmake_path(GET dll FILENAME name)
  execute_process(COMMAND ${STRIP} --strip-unneeded ${DESTINATION}/${name} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
