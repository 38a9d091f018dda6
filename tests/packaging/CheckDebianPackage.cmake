# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of the build into a private folder and checks its name, its control
# fields (dependencies computed from the binaries, section, description) and its contents.
#   cmake -DBUILD=dir -DWORK=dir -DCPACK=path -DVERSION=x.y.z -DAPP_ID=id -P CheckDebianPackage.cmake
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CPACK} -G DEB --config ${BUILD}/CPackConfig.cmake -B ${WORK}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cpack -G DEB failed:\n${out}")
endif()
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE arch
                OUTPUT_STRIP_TRAILING_WHITESPACE)
set(deb ${WORK}/calcorella_${VERSION}_${arch}.deb)
if(NOT EXISTS ${deb})
  file(GLOB made ${WORK}/*.deb)
  message(FATAL_ERROR "no ${deb}; cpack made: ${made}")
endif()

function(expect_field name pattern)
  execute_process(COMMAND dpkg-deb --field ${deb} ${name} OUTPUT_VARIABLE value)
  if(NOT value MATCHES "${pattern}")
    message(FATAL_ERROR "${name}: '${value}' does not match '${pattern}'")
  endif()
endfunction()
expect_field(Package "^calcorella\n$")
expect_field(Version "^${VERSION}\n$")
expect_field(Section "^math\n$")
expect_field(Architecture "^${arch}\n$")
expect_field(Depends "libc6 \\(>= [^)]+\\)")
expect_field(Depends "libqt6widgets6 \\(>= [^)]+\\)")
expect_field(Depends "libqt6svg6")
expect_field(Depends "libreadline8")
expect_field(Maintainer "^[^<]+ <[^>]+@[^>]+>\n$")
expect_field(Homepage "^https://")
# A summary line, then an extended description of several lines.
expect_field(Description "^[A-Z][^\n]+\n [^\n]+\n( [^\n]+\n)+$")

execute_process(COMMAND dpkg-deb --contents ${deb} OUTPUT_VARIABLE contents)
foreach(file IN ITEMS usr/bin/calcorella usr/bin/calcorella-cli usr/share/doc/calcorella/copyright
                      usr/share/calcorella/Calcorella.htm usr/share/man/man1/calcorella.1.gz
                      usr/share/man/man1/calcorella-cli.1.gz
                      usr/share/applications/${APP_ID}.desktop
                      usr/share/metainfo/${APP_ID}.metainfo.xml)
  if(NOT contents MATCHES " \\./${file}\n")
    message(FATAL_ERROR "the package lacks /${file}:\n${contents}")
  endif()
endforeach()
if(contents MATCHES " \\./usr/local/")
  message(FATAL_ERROR "the package installs under /usr/local:\n${contents}")
endif()

# The copyright file is in Debian's machine-readable format.
execute_process(COMMAND dpkg-deb --fsys-tarfile ${deb} OUTPUT_FILE ${WORK}/data.tar)
file(ARCHIVE_EXTRACT INPUT ${WORK}/data.tar DESTINATION ${WORK}/data
     PATTERNS ./usr/share/doc/calcorella/copyright)
file(STRINGS ${WORK}/data/usr/share/doc/calcorella/copyright first LIMIT_COUNT 1)
if(NOT first STREQUAL "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/")
  message(FATAL_ERROR "copyright file begins '${first}'")
endif()
file(REMOVE_RECURSE ${WORK})
