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
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_NAME kelvaro)
set(CPACK_DEBIAN_PACKAGE_VERSION ${KELVARO_CHANGELOG_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${KELVARO_CHANGELOG_REVISION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT) # kelvaro_<version>-<revision>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
# The libraries come from the binaries themselves (dpkg-shlibdeps); the menu and score
# texts are drawn in Arial, which fontconfig finds as Liberation Sans.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation)
# The control file's long description, after the summary line CPack puts first.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "You fly a small craft around a base building under a sky dome, seen from
just behind the craft, and burn flies with a laser for two minutes. A
good score enters a ten-entry high-score table under your name.

Play with mouse and keyboard or a game pad, in full screen or in a
window. Games can be recorded, replayed and timed. The package also holds
two tools for content makers, kelvaro-model and kelvaro-view.")

# Ownership root:root comes with CPack's archive; the modes are set here, whatever the
# umask of the machine that builds.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
