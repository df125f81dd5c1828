# Where `cmake --install` puts the program and what it loads at run time, and the Debian package
# that CPack makes from the same rules (cpack -G DEB in the build folder).
#
#   bin/trawler                                 the program
#   share/trawler/trawl.hlp                     its help file, found through ../share/trawler
#   share/applications/trawler.desktop          the menu entry
#   share/icons/hicolor/SIZE/apps/trawler.*     the icon, scalable SVG and PNG sizes
#   share/man/man1/trawler.1.gz                 the manual page
#   share/doc/trawler/README.md                 the user's guide

include(GNUInstallDirs)

install(TARGETS trawler RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/resources/trawl.hlp
        DESTINATION ${CMAKE_INSTALL_DATADIR}/trawler)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/trawler.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/icons/trawler.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/icons/trawler-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME trawler.png)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/trawler)

# Manual pages are installed compressed; -n keeps the archive free of a time stamp.
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/trawler.1.gz
                   COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/packaging/trawler.1 > ${CMAKE_BINARY_DIR}/trawler.1.gz
                   DEPENDS ${CMAKE_SOURCE_DIR}/packaging/trawler.1 VERBATIM)
add_custom_target(trawler_manpage ALL DEPENDS ${CMAKE_BINARY_DIR}/trawler.1.gz)
install(FILES ${CMAKE_BINARY_DIR}/trawler.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_PACKAGE_NAME trawler)
set(CPACK_PACKAGE_VENDOR "Trawler developers")
set(CPACK_PACKAGE_CONTACT "Trawler developers <trawler@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop file finder with archive search")
set(CPACK_PACKAGE_DESCRIPTION
    "Trawler searches drives for files by DOS wildcard pattern or regular expression, narrowed by\n\
ranges of dates, times of day and sizes, and looks inside ZIP, ARC, PAK, ARJ, LZH, ZOO, LBR,\n\
tar, 7z, RAR, CAB, ISO and cpio archives by reading their member directories. The result list\n\
opens found files and is copied, saved as a batch or text file, or printed.")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The libraries it links give the dependencies; the fonts are loaded by name at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)

# The package test: makes the package, unpacks it into a scratch root and runs the program there.
if(TRAWL_TESTS)
  add_test(NAME install/package
           COMMAND bash ${CMAKE_SOURCE_DIR}/tests/install/package_run.sh ${CMAKE_BINARY_DIR})
  set_tests_properties(install/package PROPERTIES TIMEOUT 600 RUN_SERIAL ON)
endif()
