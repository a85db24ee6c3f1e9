# `cpack -G DEB` in the build folder makes thalvane_<version>_<arch>.deb from
# what `cmake --install` puts in place, under /usr. The libraries the program
# links are found by dpkg-shlibdeps; the programs and fonts the game uses at
# run time are named here.
set(CPACK_PACKAGE_NAME thalvane)
set(CPACK_PACKAGE_VENDOR "The Thalvane developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turn-based naval strategy game of the Second World War")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Command the fleet of one nation against the computer on a square-grid sea map: ships, submarines, aircraft "
       "and port guns of 47 types, in single missions, campaigns and death matches.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Thalvane developers")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# xdg-utils opens the help page and hands score mail to the mail program.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "xdg-utils, fonts-liberation2")

include(CPack)
