# The Debian package: both programs and everything installed with them.
# Its dependencies are computed from the programs by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vellum2)
set(CPACK_PACKAGE_VENDOR Harrowgate)
set(CPACK_PACKAGE_CONTACT "Harrowgate <support@harrowgate.example>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "authoring tool for tabletop role-playing adventures, with a tile-set maker")
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "vellum2 lets a game master write a scenario and draw its maps on a canvas of\n"
    "30-pixel tiles, with numbered footnotes, bitmap and rich-text export, blank map\n"
    "paper and a dice roller. tessera composes 24 tiles into a tile-set image that\n"
    "vellum2 imports.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${VELLUM_PROJECT_URL})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The spelling check finds no dictionary without it, and says so.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS hunspell-en-us)
include(CPack)
