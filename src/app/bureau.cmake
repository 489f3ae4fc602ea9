# The program on a Linux desktop: the icon's pictures rendered from its SVG (built into the
# executable and installed in the hicolor theme), the file type, the desktop entry, the manual
# page and the AppStream data. Included from src/ so the pictures can go into nutrigon_app.

find_program(NUTRIGON_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(NUTRIGON_GZIP gzip REQUIRED)

set(_svg ${PROJECT_SOURCE_DIR}/resources/nutrigon.svg)
set(_dossier_icones ${CMAKE_CURRENT_BINARY_DIR}/icones)
set(_icones)
foreach(taille 16 22 24 32 48 64 128 256)
  set(_png ${_dossier_icones}/nutrigon-${taille}.png)
  add_custom_command(OUTPUT ${_png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_dossier_icones}
    COMMAND ${NUTRIGON_RSVG_CONVERT} -w ${taille} -h ${taille} -o ${_png} ${_svg}
    DEPENDS ${_svg}
    VERBATIM)
  list(APPEND _icones ${_png})
  install(FILES ${_png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${taille}x${taille}/apps
          RENAME nutrigon.png)
endforeach()
qt_add_resources(nutrigon_app icones PREFIX /icones BASE ${_dossier_icones} FILES ${_icones})
install(FILES ${_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# Debian ships manual pages compressed, without a time stamp in the gzip header.
set(_page ${CMAKE_CURRENT_BINARY_DIR}/nutrigon.1.gz)
add_custom_command(OUTPUT ${_page}
  COMMAND ${NUTRIGON_GZIP} -9nc ${PROJECT_SOURCE_DIR}/resources/nutrigon.1 > ${_page}
  DEPENDS ${PROJECT_SOURCE_DIR}/resources/nutrigon.1)
add_custom_target(nutrigon_page_manuel ALL DEPENDS ${_page})
install(FILES ${_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

install(FILES ${PROJECT_SOURCE_DIR}/resources/nutrigon-mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME nutrigon.xml)
install(FILES ${PROJECT_SOURCE_DIR}/resources/nutrigon.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo RENAME org.nutrigon.nutrigon.metainfo.xml)
