# KelvaroInstall.cmake -- `cmake --install`: the game and its tools, the generated data,
# the desktop integration (desktop entry, icons, AppStream metainfo) under the game's
# reverse-DNS id, the manual pages and the documents. The game finds an installed copy's
# data through the relative path from its binary to the data folder, given to it here.
include(GNUInstallDirs)

# A Debian package puts the game in games/ and its data in share/games/kelvaro
# (scripts/package.sh); elsewhere both follow the usual bin/ and share/.
set(KELVARO_INSTALL_GAMEDIR ${CMAKE_INSTALL_BINDIR} CACHE STRING
  "Where the game's binary is installed, relative to the prefix")
set(KELVARO_INSTALL_GAMEDATADIR ${CMAKE_INSTALL_DATADIR}/kelvaro CACHE STRING
  "Where the game's data is installed, relative to the prefix")

set(content_dir ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})

# The data folder as seen from the binary ("../share/kelvaro" with the usual layout);
# absolute when either folder was given as an absolute path.
foreach(dir GAMEDIR GAMEDATADIR)
  if(IS_ABSOLUTE ${KELVARO_INSTALL_${dir}})
    set(full_${dir} ${KELVARO_INSTALL_${dir}})
  else()
    set(full_${dir} ${CMAKE_INSTALL_PREFIX}/${KELVARO_INSTALL_${dir}})
  endif()
endforeach()
file(RELATIVE_PATH KELVARO_INSTALLED_DATA_FROM_BIN ${full_GAMEDIR} ${full_GAMEDATADIR})
if(IS_ABSOLUTE ${KELVARO_INSTALL_GAMEDIR} OR IS_ABSOLUTE ${KELVARO_INSTALL_GAMEDATADIR})
  set(KELVARO_INSTALLED_DATA_FROM_BIN ${full_GAMEDATADIR})
endif()
# The same for the text catalogues' folder ("../share/locale").
file(RELATIVE_PATH KELVARO_INSTALLED_LOCALE_FROM_BIN
  ${full_GAMEDIR} ${CMAKE_INSTALL_FULL_LOCALEDIR})
if(IS_ABSOLUTE ${KELVARO_INSTALL_GAMEDIR} OR IS_ABSOLUTE ${CMAKE_INSTALL_LOCALEDIR})
  set(KELVARO_INSTALLED_LOCALE_FROM_BIN ${CMAKE_INSTALL_FULL_LOCALEDIR})
endif()
target_compile_definitions(kelvaro_game_shell PRIVATE
  KELVARO_INSTALLED_DATA="${KELVARO_INSTALLED_DATA_FROM_BIN}"
  KELVARO_INSTALLED_LOCALE="${KELVARO_INSTALLED_LOCALE_FROM_BIN}")

# The Debian package (scripts/package.sh) is of section games, which holds games alone:
# it leaves out the content makers' tools and ships lintian's overrides.
option(KELVARO_DEBIAN_PACKAGE "Install the Debian package's contents" OFF)

install(TARGETS kelvaro RUNTIME DESTINATION ${KELVARO_INSTALL_GAMEDIR})
if(NOT KELVARO_DEBIAN_PACKAGE)
  foreach(tool kelvaro-model kelvaro-view)
    if(TARGET ${tool})
      install(TARGETS ${tool} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    endif()
  endforeach()
endif()

# What the content generator wrote beside the binary, and the game's own captures of
# itself (docs/screenshots, made by scripts/screenshots.sh) for software centres.
install(DIRECTORY ${content_dir}/objects ${content_dir}/textures ${content_dir}/sounds
  DESTINATION ${KELVARO_INSTALL_GAMEDATADIR})
install(FILES ${content_dir}/intro.txt DESTINATION ${KELVARO_INSTALL_GAMEDATADIR})
foreach(lang IN LISTS KELVARO_LANGUAGES)
  install(FILES ${content_dir}/intro.${lang}.txt DESTINATION ${KELVARO_INSTALL_GAMEDATADIR})
endforeach()
set(KELVARO_SCREENSHOTS menu play stats)
foreach(shot IN LISTS KELVARO_SCREENSHOTS)
  install(FILES ${PROJECT_SOURCE_DIR}/docs/screenshots/${shot}.png
    DESTINATION ${KELVARO_INSTALL_GAMEDATADIR}/screenshots)
endforeach()

# The desktop entry and the metainfo with their translations, merged by gettext's own
# msgfmt from the catalogues of po/LINGUAS (the keys and elements the template gives).
find_package(Gettext REQUIRED)
set(po_dir ${PROJECT_SOURCE_DIR}/po)
set(po_files ${po_dir}/LINGUAS)
foreach(lang IN LISTS KELVARO_LANGUAGES)
  list(APPEND po_files ${po_dir}/${lang}.po)
endforeach()
set(desktop_file ${CMAKE_BINARY_DIR}/dist/translated/${KELVARO_APP_ID}.desktop)
add_custom_command(
  OUTPUT ${desktop_file}
  COMMAND ${GETTEXT_MSGFMT_EXECUTABLE} --desktop
          --template=${PROJECT_SOURCE_DIR}/dist/${KELVARO_APP_ID}.desktop.in -d ${po_dir}
          --keyword= --keyword=GenericName --keyword=Comment --keyword=Keywords
          -o ${desktop_file}
  DEPENDS ${PROJECT_SOURCE_DIR}/dist/${KELVARO_APP_ID}.desktop.in ${po_files}
  COMMENT "Translating the desktop entry"
  VERBATIM)
install(FILES ${desktop_file} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 48 64 128 256)
  install(FILES ${content_dir}/kelvaro-icon-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME ${KELVARO_APP_ID}.png)
endforeach()
install(FILES ${content_dir}/kelvaro-icon.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${KELVARO_APP_ID}.svg)

# The metainfo's releases come from dist/changelog; its screenshots are where the
# repository's docs/screenshots are published.
set(KELVARO_SCREENSHOT_URL
  "https://raw.githubusercontent.com/kelvaro/kelvaro/main/docs/screenshots" CACHE STRING
  "Web address of the folder holding docs/screenshots, for the AppStream metainfo")
# msgfmt finds the metainfo's rules by the file's name, so the filled-in template is named
# as the result is.
configure_file(${PROJECT_SOURCE_DIR}/dist/${KELVARO_APP_ID}.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/dist/${KELVARO_APP_ID}.metainfo.xml @ONLY)
set(metainfo_file ${CMAKE_BINARY_DIR}/dist/translated/${KELVARO_APP_ID}.metainfo.xml)
add_custom_command(
  OUTPUT ${metainfo_file}
  COMMAND ${GETTEXT_MSGFMT_EXECUTABLE} --xml
          --template=${CMAKE_BINARY_DIR}/dist/${KELVARO_APP_ID}.metainfo.xml -d ${po_dir}
          -o ${metainfo_file}
  DEPENDS ${CMAKE_BINARY_DIR}/dist/${KELVARO_APP_ID}.metainfo.xml ${po_files}
  COMMENT "Translating the AppStream metainfo"
  VERBATIM)
add_custom_target(kelvaro-desktop-files ALL DEPENDS ${desktop_file} ${metainfo_file})
install(FILES ${metainfo_file} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

include(KelvaroDocs)
