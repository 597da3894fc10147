# The Debian packages: `cpack -G DEB` in the build folder makes two from the
# install components. `uipos` holds the headless tool alone, so that a build
# server installs Qt Core and nothing of the window system; `uidesigner`
# holds the editor and depends on `uipos`. Their library dependencies are
# worked out by dpkg-shlibdeps from each package's own binaries.
include(${CMAKE_CURRENT_LIST_DIR}/Install.cmake)

set(CPACK_PACKAGE_NAME uidesigner)
set(CPACK_PACKAGE_VENDOR "Example Studio")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Example Studio <contact@example.com>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.example.com/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Folders in the package are 0755 whatever the umask of the build.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL uipos uidesigner)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SOURCE uidesigner)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

set(CPACK_DEBIAN_UIPOS_PACKAGE_NAME uipos)
set(CPACK_DEBIAN_UIPOS_DESCRIPTION [[headless export and checks of mobile game UI layouts
uipos reads a project of the mobile game UI designer (the five *_Korvalin_dat
files) and, with no window and no display, writes the coordinate files the
game includes: a Java class, a C++ header and a JSON layout, byte for byte as
the editor's export writes them. It also checks the names, pictures, places
and sizes before an export, and reports what a project holds.

It needs Qt Core alone, so that a build server can regenerate and check the
exports without the editor. The JSON schema of the layout is in
/usr/share/uipos.]])

set(CPACK_DEBIAN_UIDESIGNER_PACKAGE_NAME uidesigner)
# The window needs a Qt platform plugin, which Qt Gui only recommends.
set(CPACK_DEBIAN_UIDESIGNER_PACKAGE_DEPENDS "uipos (= ${PROJECT_VERSION}), qt6-qpa-plugins")
# The Chinese captions need a font with Chinese glyphs.
set(CPACK_DEBIAN_UIDESIGNER_PACKAGE_RECOMMENDS "fonts-wqy-microhei, qt6-translations-l10n")
set(CPACK_DEBIAN_UIDESIGNER_DESCRIPTION [[layout editor for mobile game UI screens
The mobile game UI designer lays out the screens of a mobile game: a designer
imports PNG pictures, places them as tiles on a canvas that stands for the
game's background, adds rectangle blocks for touch areas, moves everything by
mouse or pixel by pixel, stacks the tiles in layers, and saves the design as
a five-file project.

Its export writes every tile's coordinates as a Java class and a C++ header
(and optionally a JSON layout) for the game's programmer, measured from the
top-left, bottom-left or centre of each tile. The captions are Chinese.

The headless export tool uipos, from the package of that name, writes the
same files on a build server.]])

include(CPack)
