# SPDX-License-Identifier: GPL-3.0-or-later
# Included by the package checks: builds the Debian packages of BUILD into WORK with CPACK, under
# umask 002 as some builders have it, since nothing in a package may depend on the umask.
# Sets `arch` and `debs`, the path of each package by name (`deb_calcorella`, `deb_calcorella-cli`).
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND sh -c "umask 002 && exec \"$0\" \"$@\"" ${CPACK} -G DEB
                        --config ${BUILD}/CPackConfig.cmake -B ${WORK}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cpack -G DEB failed:\n${out}")
endif()
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE arch
                OUTPUT_STRIP_TRAILING_WHITESPACE)
set(debs)
foreach(package IN ITEMS calcorella-cli calcorella)
  set(deb_${package} ${WORK}/${package}_${VERSION}-1_${arch}.deb)
  if(NOT EXISTS ${deb_${package}})
    file(GLOB made ${WORK}/*.deb)
    message(FATAL_ERROR "no ${deb_${package}}; cpack made: ${made}")
  endif()
  list(APPEND debs ${deb_${package}})
endforeach()
