# The Debian package, made by CPack's DEB generator from the project's own
# install rules (the same that `cmake --install` runs), with the programs
# stripped and installed under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME glyphix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The GLYPHIX developers")
set(CPACK_PACKAGE_CONTACT "${GLYPHIX_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY "${PROJECT_BINARY_DIR}/package")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop animation of characters spinning as solid prisms")
# The extended description, in paragraphs; CPack sets it out as dpkg shows
# it, under the summary.
set(CPACK_PACKAGE_DESCRIPTION
    "GLYPHIX spins a row of up to nine characters as solid extruded prisms in
perspective, over a black background or over the desktop: in place or
travelling across the window, the whole row about its axis or each
character about its own, with after-images if wished.

GLYPHED, the shape editor, draws the characters' outlines on a grid, or
makes them from a character of an installed font. Both programs keep their
settings and shapes in one INI file.

glyphix-render draws the animation without a window, into PNG pictures, an
animated GIF or a trace of its drawing operations.

glyphix-hack is the same animation as a screensaver of xscreensaver, with
the viewer's settings.")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${GLYPHIX_HOMEPAGE}")
# The libraries the programs link come from dpkg-shlibdeps. What they load
# at run time without linking it is named here: Qt's X11 platform plugin
# (which Qt's own packages only recommend, so that without it neither window
# could open) and the Japanese font that the texts of the menus, the
# settings dialog and the editor are set in.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-ipafont-gothic")
# The screensaver hack runs under xscreensaver, which a desktop may well do
# without.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "xscreensaver")
include(CPack)
