# KelvaroChangelog.cmake -- dist/changelog, in Debian's changelog format (newest entry
# first), is the one record of the game's releases: the package ships it as
# changelog.Debian.gz and the AppStream metainfo's <release> entries are made from it.
#
# kelvaro_read_changelog(FILE) sets, in the caller's scope:
#   KELVARO_CHANGELOG_VERSION  the newest entry's upstream version ("0.1.0")
#   KELVARO_CHANGELOG_REVISION its Debian revision ("1")
#   KELVARO_CHANGELOG_DATE     its date ("2026-12-17")
#   KELVARO_RELEASES_XML       one <release> per upstream version, newest first, dated by
#                              that version's first entry, its items as a list
# and stops with an error naming the file and line when an entry is malformed.

set(kelvaro_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)

function(kelvaro_xml_escape out text)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# "Thu, 17 Dec 2026 12:00:00 +0000" -> "2026-12-17"
function(kelvaro_changelog_date out file number text)
  if(NOT text MATCHES "^[A-Z][a-z][a-z], ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    message(FATAL_ERROR "${file}:${number}: a date like \"Thu, 17 Dec 2026 12:00:00 +0000\" expected")
  endif()
  set(day ${CMAKE_MATCH_1})
  set(name ${CMAKE_MATCH_2})
  set(year ${CMAKE_MATCH_3})
  string(REGEX REPLACE "^0" "" day ${day})
  list(FIND kelvaro_months ${name} month)
  if(month LESS 0)
    message(FATAL_ERROR "${file}:${number}: unknown month \"${name}\"")
  endif()
  math(EXPR month "${month} + 1")
  if(month LESS 10)
    set(month 0${month})
  endif()
  if(day LESS 10)
    set(day 0${day})
  endif()
  set(${out} "${year}-${month}-${day}" PARENT_SCOPE)
endfunction()

function(kelvaro_read_changelog file)
  file(READ ${file} text)
  # Semicolons split CMake's lists and square brackets stop the splitting: they stand
  # in as placeholders until the text is written out.
  string(REPLACE ";" "@SEMICOLON@" text "${text}")
  string(REPLACE "[" "@OPEN@" text "${text}")
  string(REPLACE "]" "@CLOSE@" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")

  set(versions "")   # upstream versions, newest first
  set(version "")    # the entry being read
  set(item "")       # the item being read
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "^kelvaro \\(([0-9][0-9.]*)-([0-9][0-9.]*)\\) [a-z-]+@SEMICOLON@ urgency=[a-z]+$")
      set(version ${CMAKE_MATCH_1})
      if(versions STREQUAL "")
        set(KELVARO_CHANGELOG_VERSION ${CMAKE_MATCH_1} PARENT_SCOPE)
        set(KELVARO_CHANGELOG_REVISION ${CMAKE_MATCH_2} PARENT_SCOPE)
      endif()
      if(NOT version IN_LIST versions)
        list(APPEND versions ${version})
        set(items_${version} "")
      endif()
    elseif(line MATCHES "^  \\* (.+)$" AND NOT version STREQUAL "")
      if(NOT item STREQUAL "")
        list(APPEND items_${version} "${item}")
      endif()
      set(item "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^    +(.+)$" AND NOT item STREQUAL "")
      string(APPEND item " ${CMAKE_MATCH_1}")
    elseif(line MATCHES "^ -- [^<]+ <[^>]+>  (.+)$" AND NOT version STREQUAL "")
      if(NOT item STREQUAL "")
        list(APPEND items_${version} "${item}")
      endif()
      set(item "")
      # Entries run newest first: the last one seen of a version is its first.
      kelvaro_changelog_date(date_${version} ${file} ${number} "${CMAKE_MATCH_1}")
      if(NOT DEFINED newest_date)
        set(newest_date ${date_${version}})
      endif()
      set(version "")
    elseif(NOT line STREQUAL "")
      message(FATAL_ERROR "${file}:${number}: not a line of a Debian changelog entry")
    endif()
  endforeach()
  if(NOT version STREQUAL "" OR versions STREQUAL "")
    message(FATAL_ERROR "${file}:${number}: the last entry has no \" -- name <address>  date\" line")
  endif()

  set(xml "")
  foreach(v IN LISTS versions)
    string(APPEND xml "    <release version=\"${v}\" date=\"${date_${v}}\">\n"
                      "      <description>\n        <ul>\n")
    foreach(i IN LISTS items_${v})
      string(REPLACE "@SEMICOLON@" ";" i "${i}")
      string(REPLACE "@OPEN@" "[" i "${i}")
      string(REPLACE "@CLOSE@" "]" i "${i}")
      kelvaro_xml_escape(i "${i}")
      string(APPEND xml "          <li>${i}</li>\n")
    endforeach()
    string(APPEND xml "        </ul>\n      </description>\n    </release>\n")
  endforeach()
  set(KELVARO_RELEASES_XML "${xml}" PARENT_SCOPE)
  set(KELVARO_CHANGELOG_DATE ${newest_date} PARENT_SCOPE)
endfunction()
