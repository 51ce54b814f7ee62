# KelvaroInstall.cmake -- `cmake --install`: the game and its tools, the generated data,
# and the desktop integration (desktop entry, icon, AppStream metainfo) under the game's
# reverse-DNS id. The game finds an installed copy's data through the relative path
# from its binary to the data folder, given to it here.
include(GNUInstallDirs)

set(KELVARO_APP_ID io.github.kelvaro.Kelvaro)
set(KELVARO_DATA_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/kelvaro)
set(content_dir ${CMAKE_RUNTIME_OUTPUT_DIRECTORY})

# The data folder as seen from the binary ("../share/kelvaro" with the usual layout);
# absolute when either folder was given as an absolute path.
file(RELATIVE_PATH KELVARO_INSTALLED_DATA_FROM_BIN
  ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/kelvaro)
if(IS_ABSOLUTE ${CMAKE_INSTALL_BINDIR} OR IS_ABSOLUTE ${CMAKE_INSTALL_DATADIR})
  set(KELVARO_INSTALLED_DATA_FROM_BIN ${CMAKE_INSTALL_FULL_DATADIR}/kelvaro)
endif()
target_compile_definitions(kelvaro_game_shell PRIVATE
  KELVARO_INSTALLED_DATA="${KELVARO_INSTALLED_DATA_FROM_BIN}")

install(TARGETS kelvaro RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
foreach(tool kelvaro-model kelvaro-view)
  if(TARGET ${tool})
    install(TARGETS ${tool} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

# What the content generator wrote beside the binary.
install(DIRECTORY ${content_dir}/objects ${content_dir}/textures
  DESTINATION ${KELVARO_DATA_INSTALL_DIR})
install(FILES ${content_dir}/intro.txt DESTINATION ${KELVARO_DATA_INSTALL_DIR})

install(FILES ${PROJECT_SOURCE_DIR}/dist/${KELVARO_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${content_dir}/kelvaro-icon.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps
  RENAME ${KELVARO_APP_ID}.png)
configure_file(${PROJECT_SOURCE_DIR}/dist/${KELVARO_APP_ID}.metainfo.xml.in
  ${CMAKE_BINARY_DIR}/dist/${KELVARO_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/dist/${KELVARO_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
