# What a player needs, and nothing of the tools. `make uninstall` lists the same places.

set(CMAKE_INSTALL_MESSAGE NEVER)
set(assets share/brevanta)
install(TARGETS brevanta brevanta-game-service DESTINATION bin)
install(DIRECTORY ${BREVANTA_ASSET_DIR}/ DESTINATION ${assets} PATTERN .* EXCLUDE)
install(FILES ${BREVANTA_FONT_LICENCE} DESTINATION ${assets}/fonts RENAME Quicksand-licence.txt)
install(FILES assets/art/kit/notify_icon_big.svg DESTINATION share/icons/hicolor/scalable/apps RENAME brevanta.svg)

# The entry names the program by its whole path, which is known only when installing.
install(CODE "
    set(entry \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/brevanta.desktop\")
    configure_file(\"${CMAKE_CURRENT_LIST_DIR}/brevanta.desktop.in\" \"\${entry}\" @ONLY NO_SOURCE_PERMISSIONS)
    message(STATUS \"Installed \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/brevanta\")")
