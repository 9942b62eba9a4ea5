# Install rules and the Debian package (make package, or cpack -G DEB in the
# build tree). Installed, the game reads what it ships from
# <prefix>/share/lumenfold and keeps what the player changes in their home.
set(LUMENFOLD_APP_ID org.lumenfold.Lumenfold)
set(PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
set(SHARE_DIR ${CMAKE_INSTALL_DATADIR}/lumenfold)

# Folders as Debian has them (0755), whatever the umask of the build.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
  GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
install(TARGETS lumenfold lumenfold-level RUNTIME DESTINATION ${LUMENFOLD_INSTALL_BINDIR})
install(DIRECTORY ${LUMENFOLD_CONTENT_DIR}/chapters ${LUMENFOLD_CONTENT_DIR}/routes
  ${LUMENFOLD_CONTENT_DIR}/ogg ${LUMENFOLD_CONTENT_DIR}/wav DESTINATION ${SHARE_DIR})
install(FILES ${CMAKE_SOURCE_DIR}/data/settings/config.txt DESTINATION ${SHARE_DIR}/settings)
install(FILES ${PACKAGING_DIR}/${LUMENFOLD_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PACKAGING_DIR}/${LUMENFOLD_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The package's copyright and changelog, where Debian keeps them.
set(DOC_CHANGELOG ${CMAKE_BINARY_DIR}/doc/changelog.gz)
add_custom_command(OUTPUT ${DOC_CHANGELOG}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/doc
  COMMAND sh -c "gzip -9nc '${PACKAGING_DIR}/changelog' > '${DOC_CHANGELOG}'"
  DEPENDS ${PACKAGING_DIR}/changelog VERBATIM)
install(FILES ${PACKAGING_DIR}/copyright ${DOC_CHANGELOG}
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/lumenfold)

# Man pages, compressed as Debian ships them.
set(MAN_OUTPUTS)
foreach(page lumenfold.6 lumenfold-level.1)
  string(REGEX REPLACE ".*\\.([0-9])$" "\\1" section ${page})
  set(out ${CMAKE_BINARY_DIR}/man/${page}.gz)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND sh -c "gzip -9nc '${PACKAGING_DIR}/${page}' > '${out}'"
    DEPENDS ${PACKAGING_DIR}/${page} VERBATIM)
  list(APPEND MAN_OUTPUTS ${out})
  install(FILES ${out} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endforeach()

# The icon: the start view of packaging/icon.lua, drawn by the game's own
# renderer (through the level tool, on a virtual screen as the tests do).
set(ICON_LEVEL ${CMAKE_BINARY_DIR}/icon/icon.dat)
set(ICON_PNG ${CMAKE_BINARY_DIR}/icon/${LUMENFOLD_APP_ID}.png)
add_custom_command(OUTPUT ${ICON_PNG}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icon
  COMMAND lumenfold-level build ${PACKAGING_DIR}/icon.lua ${ICON_LEVEL}
  COMMAND xvfb-run -a -s "-screen 0 640x480x24 -nolisten tcp"
          $<TARGET_FILE:lumenfold-level> render ${ICON_LEVEL} ${ICON_PNG} --size 256x256
  DEPENDS ${PACKAGING_DIR}/icon.lua lumenfold-level
  COMMENT "Drawing the icon" VERBATIM)
add_custom_target(packaging-files ALL DEPENDS ${MAN_OUTPUTS} ${ICON_PNG} ${DOC_CHANGELOG})
install(FILES ${ICON_PNG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)

# The Debian package. Its library dependencies are computed by dpkg-shlibdeps
# from the binaries; what they load by name at run time is listed by hand:
# sdl12-compat opens SDL 2 with dlopen, SDL opens libGL the same way, and GL
# needs Mesa's drivers.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumenfold)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Lumenfold developers <developers@lumenfold.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "exploration and puzzles in a world of folded rooms")
set(CPACK_PACKAGE_DESCRIPTION "Lumenfold is a single-player exploration and puzzle game in a flat
world whose rooms are glued together by doors that turn, scale and mirror
the player. It ships seven chapters of levels, music, and a level editor.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-2.0-0, libgl1, libgl1-mesa-dri")
set(CPACK_STRIP_FILES ON)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/package)
include(CPack)
