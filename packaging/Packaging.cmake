# The Debian package: cpack -G DEB in the build folder. Its dependencies on
# the system's Qt libraries are worked out by dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME uidesigner)
set(CPACK_PACKAGE_VENDOR "uidesigner")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Layout editor for mobile game UI screens, with the headless export tool uipos")
set(CPACK_PACKAGE_CONTACT "uidesigner developers <uidesigner@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The Chinese captions need a font with Chinese glyphs.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wqy-microhei, qt6-translations-l10n")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
include(CPack)
