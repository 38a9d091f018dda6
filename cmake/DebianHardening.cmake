# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's hardening flags, as dpkg-buildflags gives them (fortified functions, the strong stack
# protector, format security, full RELRO and immediate binding), in the optimised builds with GCC
# or Clang on Linux: fortification needs optimisation, and the sanitizer builds are Debug builds.
# CMake reads CXXFLAGS and LDFLAGS from the environment only at the first configure and never
# reads CPPFLAGS, so the flags are asked for here. The build type keeps its own -O and -g.
if(NOT CALCORELLA_HARDENING OR NOT CMAKE_SYSTEM_NAME STREQUAL "Linux"
   OR NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  return()
endif()
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT DPKG_BUILDFLAGS)
  message(WARNING "dpkg-buildflags (package dpkg-dev) not found: building without Debian's "
                  "hardening flags; -DCALCORELLA_HARDENING=OFF builds so without this warning")
  return()
endif()

function(calcorella_buildflags variable output)
  # hardening=+all adds bind-now to Debian's defaults; the prefix maps would rename the source
  # folder in the debug information of developers' builds.
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-fixfilepath,-fixdebugpath"
            ${DPKG_BUILDFLAGS} --get ${variable}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^-(g|O.*)$")
  set(${output} "${flags}" PARENT_SCOPE)
endfunction()

calcorella_buildflags(CPPFLAGS cppflags)
calcorella_buildflags(CXXFLAGS cxxflags)
calcorella_buildflags(LDFLAGS ldflags)
set(optimised "$<CONFIG:Release,RelWithDebInfo>")
add_compile_options("$<${optimised}:${cppflags};${cxxflags}>")
add_link_options("$<${optimised}:${ldflags}>")
message(STATUS "Hardening (Release, RelWithDebInfo): ${cppflags};${cxxflags};${ldflags}")
