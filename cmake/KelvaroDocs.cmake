# KelvaroDocs.cmake -- the manual pages (scdoc sources in docs/man/, made into roff at
# build time) and the documents a package ships beside them: the copyright file and the
# changelog. All compressed as Debian ships them. Needs KelvaroChangelog's results and
# the install folders from KelvaroInstall.
find_program(KELVARO_SCDOC scdoc REQUIRED)

# Seconds since 1970 at midnight UTC of DATE ("2026-12-17"), the days counted by the
# proleptic Gregorian calendar.
function(kelvaro_epoch out date)
  string(REGEX MATCH "^([0-9]+)-0?([0-9]+)-0?([0-9]+)$" ignored "${date}")
  set(y ${CMAKE_MATCH_1})
  set(m ${CMAKE_MATCH_2})
  set(d ${CMAKE_MATCH_3})
  # Years start in March, so the leap day ends a year.
  if(m LESS_EQUAL 2)
    math(EXPR y "${y} - 1")
  endif()
  math(EXPR era "${y} / 400")
  math(EXPR yoe "${y} - ${era} * 400")
  math(EXPR doy "(153 * ((${m} + 9) % 12) + 2) / 5 + ${d} - 1")
  math(EXPR doe "${yoe} * 365 + ${yoe} / 4 - ${yoe} / 100 + ${doy}")
  math(EXPR seconds "(${era} * 146097 + ${doe} - 719468) * 86400")
  set(${out} ${seconds} PARENT_SCOPE)
endfunction()
kelvaro_epoch(release_epoch ${KELVARO_CHANGELOG_DATE})

# The data folder as the pages name it.
if(IS_ABSOLUTE ${KELVARO_INSTALL_GAMEDATADIR})
  set(KELVARO_MAN_DATA_DIR ${KELVARO_INSTALL_GAMEDATADIR})
else()
  set(KELVARO_MAN_DATA_DIR ${CMAKE_INSTALL_PREFIX}/${KELVARO_INSTALL_GAMEDATADIR})
endif()

set(doc_outputs "")
set(man_dir ${CMAKE_BINARY_DIR}/man)
set(pages kelvaro.6)
# The game's page points only to pages installed with it.
set(KELVARO_MAN_SEE_ALSO "")
if(NOT KELVARO_DEBIAN_PACKAGE) # the tools' pages go where the tools go
  list(APPEND pages kelvaro-model.1 kelvaro-view.1)
  set(KELVARO_MAN_SEE_ALSO "# SEE ALSO\n\n*kelvaro-model*(1), *kelvaro-view*(1)")
endif()
foreach(page ${pages})
  string(REGEX MATCH "[0-9]$" section ${page})
  configure_file(${PROJECT_SOURCE_DIR}/docs/man/${page}.scd ${man_dir}/${page}.scd @ONLY)
  add_custom_command(
    OUTPUT ${man_dir}/${page} ${man_dir}/${page}.gz
    COMMAND ${CMAKE_COMMAND} -DSCDOC=${KELVARO_SCDOC} -DIN=${man_dir}/${page}.scd
            -DROFF=${man_dir}/${page} -DOUT=${man_dir}/${page}.gz -DEPOCH=${release_epoch}
            -P ${PROJECT_SOURCE_DIR}/cmake/BuildDocFile.cmake
    DEPENDS ${man_dir}/${page}.scd ${PROJECT_SOURCE_DIR}/cmake/BuildDocFile.cmake
    COMMENT "Making the manual page ${page}"
    VERBATIM)
  list(APPEND doc_outputs ${man_dir}/${page}.gz)
  install(FILES ${man_dir}/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endforeach()

set(changelog_gz ${CMAKE_BINARY_DIR}/dist/changelog.Debian.gz)
add_custom_command(
  OUTPUT ${changelog_gz}
  COMMAND ${CMAKE_COMMAND} -DIN=${PROJECT_SOURCE_DIR}/dist/changelog -DOUT=${changelog_gz}
          -P ${PROJECT_SOURCE_DIR}/cmake/BuildDocFile.cmake
  DEPENDS ${PROJECT_SOURCE_DIR}/dist/changelog ${PROJECT_SOURCE_DIR}/cmake/BuildDocFile.cmake
  COMMENT "Compressing the changelog"
  VERBATIM)
list(APPEND doc_outputs ${changelog_gz})
add_custom_target(kelvaro-docs ALL DEPENDS ${doc_outputs})

# Debian's place for a package's documents is named after the package, lower case.
set(KELVARO_INSTALL_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/kelvaro)
install(FILES ${PROJECT_SOURCE_DIR}/dist/copyright ${changelog_gz}
  DESTINATION ${KELVARO_INSTALL_DOCDIR})
