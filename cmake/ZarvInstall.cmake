# The installation: cmake --install build --prefix P gives
#   P/bin/Zarv, P/bin/zarvdb           (run path $ORIGIN/../lib/zarv/lib)
#   P/lib/zarv/lib/libZarvDll.so       (the programs' own library, in the package's own
#                                       tree off the linker's search path: no other program
#                                       links it, and the package runs no ldconfig, which
#                                       cpack adds for a library in lib/ or one folder below)
#   P/share/zarv/lookup/*.db           (made by scripts/setup.sh; the program
#                                       reads them from ../share/zarv/lookup)
#   P/share/applications/zarv.desktop
#   P/share/icons/hicolor/scalable/apps/zarv.svg
# and cpack -G DEB in the build folder packs the same tree under /usr.

set_target_properties(Zarv zarvdb PROPERTIES INSTALL_RPATH "$ORIGIN/../lib/zarv/lib")
install(TARGETS Zarv zarvdb RUNTIME DESTINATION bin)
install(TARGETS ZarvDll LIBRARY DESTINATION lib/zarv/lib)

set(ZARV_LOOKUP_BUILT ${CMAKE_BINARY_DIR}/share/zarv/lookup)
set(ZARV_LOOKUP_FILES ${ZARV_LOOKUP_BUILT}/mobile-blocks.db ${ZARV_LOOKUP_BUILT}/id-areas.db)
install(CODE "
  foreach(f ${ZARV_LOOKUP_FILES})
    if(NOT EXISTS \"\${f}\")
      message(FATAL_ERROR \"\${f} is missing: scripts/setup.sh makes the lookup files\")
    endif()
  endforeach()")
install(FILES ${ZARV_LOOKUP_FILES} DESTINATION share/zarv/lookup
  PERMISSIONS OWNER_READ GROUP_READ WORLD_READ)

install(FILES ${CMAKE_SOURCE_DIR}/app/main/zarv.desktop DESTINATION share/applications)
install(FILES ${CMAKE_SOURCE_DIR}/app/main/zarv.svg DESTINATION share/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zarv)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "car-rental business system for a head office and its shops")
set(CPACK_PACKAGE_DESCRIPTION "Zarv keeps a car-rental company's fleet, contracts, reservations,
customers and members, vehicle costs and statistics, on an embedded SQLite
file or a shared PostgreSQL server. zarvdb creates and upgrades the database
and makes its first administrator.")
set(CPACK_PACKAGE_CONTACT "Zarv maintainers <zarv@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
# The libraries it links come from dpkg-shlibdeps; beside them what Qt loads
# at run time (the SQL drivers, the SVG icon engine, its Chinese texts) and a
# font for the Chinese texts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_BINARY_DIR}/bin)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libqt6sql6-sqlite, libqt6sql6-psql, libqt6svg6, qt6-translations-l10n, fonts-noto-cjk | fonts-wqy-microhei | fonts-wqy-zenhei")
# pg_dump and pg_restore for backups of a server database; the icon theme of the buttons.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "postgresql-client, adwaita-icon-theme")
include(CPack)
