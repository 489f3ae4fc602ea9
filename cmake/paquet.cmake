# The Debian package: `cpack -G DEB` in the build folder makes nutrigon_<version>_amd64.deb,
# its library dependencies found by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME nutrigon)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Nutrigon")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "compose a meal and judge its nutritional balance")
set(CPACK_PACKAGE_DESCRIPTION
    "Nutrigon keeps a table of foods described by their carbohydrate, protein and fat per
100 g. Pick foods, add or remove grams, and watch the meal's energy on a bar and its
balance as a point in a triangle beside a balanced reference meal. French and English.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Nutrigon developers <nutrigon@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The windows are drawn with Liberation Sans, which no library dependency brings; Qt's own
# buttons and dialogs speak the interface language only with Qt's translations.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2, qt6-translations-l10n")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
