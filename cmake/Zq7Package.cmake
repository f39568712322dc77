# What `cmake --install` and `cpack -G DEB` put where.
#
# The install prefix is the package folder: `Install` with its settings file and picture, and
# beside them the program folder `zq7eval/` (the program, its settings file, icon, pictures and
# Help/) that `Install` copies onto the desktop. The program folder's name is the SourceFolder
# of install/delivered/Install.ini.
#
# The Debian package puts the package folder under ZQ7_PACKAGE_PREFIX and adds the desktop
# entry and icon that start `Install` (component `desktop`), and `zq7scan` on the PATH with its
# manual page (component `commandline`); both are left out of a plain install because their
# files go to the system's folders.

set(ZQ7_PACKAGE_PREFIX /opt/zq7eval CACHE PATH "Where the Debian package puts the package folder")
set(program_folder zq7eval)
set(delivered ${PROJECT_SOURCE_DIR}/zq7eval/resources/delivered)

install(TARGETS zq7eval RUNTIME DESTINATION ${program_folder} COMPONENT program)
# Delivered read-only, as on the original medium: `Install` makes the copy on the desktop
# writable, and the program rewrites it at every start.
install(FILES ${delivered}/zq7eval.ini DESTINATION ${program_folder} COMPONENT program
        PERMISSIONS OWNER_READ GROUP_READ WORLD_READ)
install(DIRECTORY ${delivered}/ DESTINATION ${program_folder} COMPONENT program
        PATTERN zq7eval.ini EXCLUDE)

install(TARGETS Install RUNTIME DESTINATION . COMPONENT program)
install(FILES ${PROJECT_SOURCE_DIR}/install/delivered/Install.ini
              ${PROJECT_SOURCE_DIR}/install/delivered/install.jpg
        DESTINATION . COMPONENT program)

configure_file(${PROJECT_SOURCE_DIR}/install/desktop/zq7eval-install.desktop.in
               ${CMAKE_BINARY_DIR}/zq7eval-install.desktop @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/zq7eval-install.desktop
        DESTINATION /usr/share/applications COMPONENT desktop EXCLUDE_FROM_ALL)
install(FILES ${delivered}/zq7eval.png DESTINATION /usr/share/icons/hicolor/64x64/apps
        RENAME zq7eval-install.png COMPONENT desktop EXCLUDE_FROM_ALL)

install(TARGETS zq7scan RUNTIME DESTINATION /usr/bin COMPONENT commandline EXCLUDE_FROM_ALL)
install(FILES ${ZQ7SCAN_MAN_PAGE} DESTINATION /usr/share/man/man1 COMPONENT commandline
        EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zq7eval)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Varodyne")
set(CPACK_PACKAGE_CONTACT "zq7eval maintainers <zq7eval@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "ZQ-7 radio data module evaluation program and its desktop installer")
set(CPACK_PACKAGE_DESCRIPTION
    "Console, Air monitor and 8-contact board windows for the ZQ-7 radio data module. The menu
entry starts Install, which copies a writable program folder onto the user's desktop.")
set(CPACK_PACKAGING_INSTALL_PREFIX ${ZQ7_PACKAGE_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL program desktop commandline)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so the library scan cannot find them: the X11 window plugin, Qt's own
# translations (without them Qt's file, colour and print dialogs are English in the Japanese
# program) and the Japanese glyphs.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk")
include(CPack)
