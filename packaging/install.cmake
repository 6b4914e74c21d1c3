# What `cmake --install` puts where, and the Debian package `cpack -G DEB`
# makes of it. The game runs from a launcher that prepares the player's own
# folder (the game reads and writes its working directory); the program
# itself lives in libexec, out of the PATH.
include(GNUInstallDirs)

set(game_libexec_dir ${CMAKE_INSTALL_LIBEXECDIR}/shadowlords)
set(game_data_dir ${CMAKE_INSTALL_DATADIR}/shadowlords)

install(TARGETS shadowlords RUNTIME DESTINATION ${game_libexec_dir})

# The launcher finds the rest from where it lies, so an installation can be
# moved or unpacked anywhere.
file(RELATIVE_PATH launcher_to_prefix /prefix/${CMAKE_INSTALL_BINDIR} /prefix)
configure_file(${CMAKE_CURRENT_LIST_DIR}/shadowlords.in
               ${CMAKE_BINARY_DIR}/packaging/shadowlords @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/packaging/shadowlords DESTINATION ${CMAKE_INSTALL_BINDIR})

file(GLOB game_data_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*)
list(FILTER game_data_files EXCLUDE REGEX "/\\.[^/]*$")
install(FILES ${game_data_files} DESTINATION ${game_data_dir})

# The desktop entry and the metadata share the application's id.
set(game_app_id org.shadowlords.ShadowLords)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/${game_app_id}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${CMAKE_CURRENT_LIST_DIR}/${game_app_id}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/${game_app_id}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${game_app_id}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size ${GAME_ICON_SIZES})
  install(FILES ${GAME_ICON_DIR}/${size}x${size}/shadowlords.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/assets/fonts/LICENSE-sylfaen-GentiumBasic.txt
              ${CMAKE_SOURCE_DIR}/assets/fonts/LICENSE-tWarden-Berenika.txt
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME shadowlords)
set(CPACK_PACKAGE_VENDOR "The ShadowLords team")
set(CPACK_PACKAGE_CONTACT "The ShadowLords team <shadowlords@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Turn-based strategic wargame on a hex map")
set(CPACK_PACKAGE_INSTALL_DIRECTORY shadowlords)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_PACKAGE_DESCRIPTION
    "Command the legions of Galanor against the ShadowLords on a map of 30 by 29 \
hexes, in two scenarios played singly or as a campaign. Plays with the mouse, \
the keyboard or a joystick, in a window or full screen, with music and sound.")
# The runtime libraries come from the program's own links, with the versions
# the build machine's packages promise.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The mixer is loaded at run time, so it is named here.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-mixer-2.0-0")
include(CPack)
