# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the two Debian packages of the build into a private folder and checks their names, their
# control fields (dependencies computed from the binaries, no Qt for the terminal program, the
# window's dependency on it, section, description) and their files, exactly.
#   cmake -DBUILD=dir -DWORK=dir -DCPACK=path -DVERSION=x.y.z -DAPP_ID=id -DQT_VERSION=x.y.z
#         -DSVG_ICON_PLUGIN=path -P CheckDebianPackage.cmake
include(${CMAKE_CURRENT_LIST_DIR}/BuildPackages.cmake)
set(debian_version ${VERSION}-1)

function(expect_field package name pattern)
  execute_process(COMMAND dpkg-deb --field ${deb_${package}} ${name} OUTPUT_VARIABLE value)
  if(NOT value MATCHES "${pattern}")
    message(FATAL_ERROR "${package} ${name}: '${value}' does not match '${pattern}'")
  endif()
endfunction()
function(refuse_field package name pattern)
  execute_process(COMMAND dpkg-deb --field ${deb_${package}} ${name} OUTPUT_VARIABLE value)
  if(value MATCHES "${pattern}")
    message(FATAL_ERROR "${package} ${name}: '${value}' matches '${pattern}'")
  endif()
endfunction()

foreach(package IN ITEMS calcorella-cli calcorella)
  expect_field(${package} Package "^${package}\n$")
  # A Debian revision, so that Debian's tools do not take the package for a native one.
  expect_field(${package} Version "^${debian_version}\n$")
  expect_field(${package} Source "^calcorella\n$")
  expect_field(${package} Section "^math\n$")
  expect_field(${package} Architecture "^${arch}\n$")
  expect_field(${package} Depends "libc6 \\(>= [^)]+\\)")
  expect_field(${package} Maintainer "^[^<]+ <[^>]+@[^>]+>\n$")
  expect_field(${package} Homepage "^https://")
  # A synopsis, then an extended description of several lines.
  expect_field(${package} Description "^[A-Z][^\n]+\n [^\n]+\n( [^\n]+\n)+$")
endforeach()
# The synopses differ, so that a package search tells the two apart.
execute_process(COMMAND dpkg-deb --field ${deb_calcorella-cli} Description OUTPUT_VARIABLE cli)
execute_process(COMMAND dpkg-deb --field ${deb_calcorella} Description OUTPUT_VARIABLE window)
string(REGEX MATCH "^[^\n]+" cli "${cli}")
string(REGEX MATCH "^[^\n]+" window "${window}")
if(cli STREQUAL window)
  message(FATAL_ERROR "both packages have the synopsis '${cli}'")
endif()
expect_field(calcorella-cli Depends "libreadline8")
refuse_field(calcorella-cli Depends "[Qq][Tt]|libx|libgl")
# Debian 13 renamed Qt's libraries for the 64-bit time transition.
expect_field(calcorella Depends "libqt6widgets6(t64)? \\(>= [^)]+\\)")
# The package that holds the SVG icon plug-in here, and the very Qt build, whose private API the
# window uses, named once.
execute_process(COMMAND dpkg-query --search ${SVG_ICON_PLUGIN} OUTPUT_VARIABLE svg_icon_package
                COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCH "^[^:]+" svg_icon_package "${svg_icon_package}")
expect_field(calcorella Depends "(^|, )${svg_icon_package}(,|\n)")
string(REPLACE "." "\\." qt_pattern ${QT_VERSION})
expect_field(calcorella Depends "qt6-base(-private)?-abi \\(= ${qt_pattern}\\)")
refuse_field(calcorella Depends "-abi .*-abi ")
string(REPLACE "." "\\." version_pattern ${debian_version})
string(REPLACE "." "\\." upstream_pattern ${VERSION})
expect_field(calcorella Depends "calcorella-cli \\(= ${version_pattern}\\)")
expect_field(calcorella Recommends "^xdg-utils, qt6-wayland\n$")

set(doc_cli usr/share/doc/calcorella-cli)
set(doc_window usr/share/doc/calcorella)
set(files_calcorella-cli
    usr/bin/calcorella-cli
    usr/share/calcorella/Calcorella.htm
    ${doc_cli}/changelog.Debian.gz
    ${doc_cli}/changelog.gz
    ${doc_cli}/copyright
    usr/share/lintian/overrides/calcorella-cli
    usr/share/man/man1/calcorella-cli.1.gz)
set(files_calcorella
    usr/bin/calcorella
    usr/share/applications/${APP_ID}.desktop
    ${doc_window}/changelog.Debian.gz
    ${doc_window}/changelog.gz
    ${doc_window}/copyright
    usr/share/icons/hicolor/scalable/apps/${APP_ID}.svg
    usr/share/man/man1/calcorella.1.gz
    usr/share/metainfo/${APP_ID}.metainfo.xml)
foreach(size IN ITEMS 16 24 32 48 64 128 256)
  list(APPEND files_calcorella usr/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
foreach(package IN ITEMS calcorella-cli calcorella)
  execute_process(COMMAND dpkg-deb --contents ${deb_${package}} OUTPUT_VARIABLE listing)
  string(REGEX MATCHALL "(^|\n)-[^\n]* \\./[^\n]+" lines "${listing}")
  set(files)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE ".* \\./" "" file "${line}")
    list(APPEND files ${file})
  endforeach()
  set(expected ${files_${package}})
  list(SORT files)
  list(SORT expected)
  if(NOT files STREQUAL expected)
    string(REPLACE ";" "\n  " files "${files}")
    string(REPLACE ";" "\n  " expected "${expected}")
    message(FATAL_ERROR "${package} holds:\n  ${files}\nexpected:\n  ${expected}")
  endif()
endforeach()

# Each package's documents: the copyright file in Debian's machine-readable format, an upstream
# changelog that tells what this version brought, and a Debian changelog of this version.
function(read_file deb path output)
  execute_process(COMMAND dpkg-deb --fsys-tarfile ${deb} OUTPUT_FILE ${WORK}/data.tar)
  file(REMOVE_RECURSE ${WORK}/data)
  file(ARCHIVE_EXTRACT INPUT ${WORK}/data.tar DESTINATION ${WORK}/data PATTERNS ./${path})
  if(path MATCHES "\\.gz$")
    execute_process(COMMAND gzip -dc ${WORK}/data/${path} OUTPUT_VARIABLE text)
  else()
    file(READ ${WORK}/data/${path} text)
  endif()
  set(${output} "${text}" PARENT_SCOPE)
endfunction()
foreach(package IN ITEMS calcorella-cli calcorella)
  set(doc usr/share/doc/${package})
  read_file(${deb_${package}} ${doc}/copyright copyright)
  if(NOT copyright MATCHES "^Format: https://www\\.debian\\.org/doc/packaging-manuals/copyright-format/1\\.0/\n")
    message(FATAL_ERROR "${package}: the copyright file is not in Debian's format:\n${copyright}")
  endif()
  read_file(${deb_${package}} ${doc}/changelog.gz news)
  if(NOT news MATCHES "\n## ${upstream_pattern}\n")
    message(FATAL_ERROR "${package}: the upstream changelog has no section ${VERSION}:\n${news}")
  endif()
  read_file(${deb_${package}} ${doc}/changelog.Debian.gz changelog)
  if(NOT changelog MATCHES "^calcorella \\(${version_pattern}\\) ")
    message(FATAL_ERROR "${package}: the Debian changelog starts with another version:\n${changelog}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
