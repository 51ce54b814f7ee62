# KelvaroPackage.cmake -- `cpack -G DEB` from a build tree: the Debian package `kelvaro`
# of what `cmake --install` puts in place. scripts/package.sh configures the tree for it
# (Release, prefix /usr, the game in /usr/games, its data in /usr/share/games/kelvaro)
# and runs cpack; the version and Debian revision are dist/changelog's newest entry.
set(CPACK_PACKAGE_NAME kelvaro)
set(CPACK_PACKAGE_VENDOR "The Kelvaro developers")
set(CPACK_PACKAGE_CONTACT "The Kelvaro developers <kelvaro@example.org>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "small 3D arcade game: burn flies with a laser")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

set(CPACK_DEBIAN_PACKAGE_NAME kelvaro)
set(CPACK_DEBIAN_PACKAGE_VERSION ${KELVARO_CHANGELOG_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${KELVARO_CHANGELOG_REVISION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # kelvaro_<version>-<revision>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
# The libraries come from the binaries themselves (dpkg-shlibdeps), but for two that no
# binary names: the texts are drawn in Arial, which fontconfig finds as Liberation Sans,
# and SDL opens its OpenGL windows through libGL.so.1, which it loads at run time (and
# which brings Mesa's GLX and drivers along).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, libgl1")
# The control file's long description, after the summary line CPack puts first.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "You fly a small craft around a base building under a sky dome, seen from
just behind the craft, and burn flies with a laser for two minutes. A
good score enters a ten-entry high-score table under your name.

Play with mouse and keyboard or a game pad, in full screen or in a
window. Games can be recorded, replayed and timed.")

# Ownership root:root comes with CPack's archive; the modes are set here, whatever the
# umask of the machine that builds.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

if(KELVARO_DEBIAN_PACKAGE)
  install(FILES ${PROJECT_SOURCE_DIR}/dist/lintian-overrides
    DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME kelvaro)
  # Stripped as Debian's own packages are (dh_strip): no symbols, and none of the
  # compiler's notes; the package ships no debugging symbols.
  install(CODE "execute_process(COMMAND ${CMAKE_STRIP} --remove-section=.comment
    --remove-section=.note
    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${KELVARO_INSTALL_GAMEDIR}/kelvaro\"
    COMMAND_ERROR_IS_FATAL ANY)")
endif()

include(CPack)
