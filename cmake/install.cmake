# Install layout and the Debian package. The program finds its print list and templates in
# <prefix>/share/kelvo, beside <prefix>/bin; the language tables and the help are built in.
include(GNUInstallDirs)

set(KELVO_DESKTOP_ID eu.kelvo.zuzivodi)
set(kelvo_desktop_dir ${PROJECT_SOURCE_DIR}/data/desktop)

install(TARGETS zuzivodi-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
if(TARGET zuzivodi)
    install(TARGETS zuzivodi RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
endif()

install(FILES ${PROJECT_SOURCE_DIR}/data/zuzivodi.pls
        DESTINATION ${CMAKE_INSTALL_DATADIR}/kelvo COMPONENT program)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/templates/
        DESTINATION ${CMAKE_INSTALL_DATADIR}/kelvo/templates COMPONENT program)

install(FILES ${kelvo_desktop_dir}/${KELVO_DESKTOP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT program)
install(FILES ${kelvo_desktop_dir}/${KELVO_DESKTOP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT program)
# The PNG sizes are rendered from the SVG with rsvg-convert and committed (the command is in
# scripts/package.sh), so building needs no SVG renderer.
foreach(size 16 24 32 48 64 128 256)
    install(FILES ${kelvo_desktop_dir}/png/${KELVO_DESKTOP_ID}-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${KELVO_DESKTOP_ID}.png COMPONENT program)
endforeach()

set(CPACK_PACKAGE_NAME kelvo-zuzivodi)
include(${CMAKE_CURRENT_LIST_DIR}/package_files.cmake)

# Installs into a temporary DESTDIR and checks that every file of the layout is there.
if(KELVO_BUILD_TESTS AND NOT CMAKE_CROSSCOMPILING)
    set(kelvo_expected_files
        bin/zuzivodi-cli
        share/kelvo/zuzivodi.pls
        share/kelvo/templates/fit_report_en.txt
        share/kelvo/templates/inspection_sheet_de.rtf
        share/kelvo/templates/workpiece_sheet_bg.rtf
        share/applications/${KELVO_DESKTOP_ID}.desktop
        share/metainfo/${KELVO_DESKTOP_ID}.metainfo.xml
        share/icons/hicolor/scalable/apps/${KELVO_DESKTOP_ID}.svg
        share/icons/hicolor/16x16/apps/${KELVO_DESKTOP_ID}.png
        share/icons/hicolor/48x48/apps/${KELVO_DESKTOP_ID}.png
        share/icons/hicolor/256x256/apps/${KELVO_DESKTOP_ID}.png
        share/doc/kelvo-zuzivodi/copyright
        share/doc/kelvo-zuzivodi/changelog.gz
        share/bash-completion/completions/zuzivodi-cli)
    if(KELVO_HELP2MAN)
        list(APPEND kelvo_expected_files share/man/man1/zuzivodi-cli.1.gz)
    endif()
    if(TARGET zuzivodi)
        list(APPEND kelvo_expected_files bin/zuzivodi)
        if(KELVO_HELP2MAN)
            list(APPEND kelvo_expected_files share/man/man1/zuzivodi.1.gz)
        endif()
    endif()
    add_test(NAME kelvo_install_layout
             COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR}
                     -DCONFIG=$<CONFIG> "-DEXPECTED_FILES=${kelvo_expected_files}"
                     -P ${CMAKE_CURRENT_LIST_DIR}/check_install.cmake)
    set_tests_properties(kelvo_install_layout PROPERTIES LABELS integration)
    # The Debian package as a packager checks it (lintian, desktop-file-validate, appstreamcli);
    # once per test run is enough, so not in the sanitizer build.
    if(NOT CMAKE_CROSSCOMPILING AND NOT CMAKE_CXX_FLAGS MATCHES "sanitize")
        add_test(NAME kelvo_package_check
                 COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR}
                         -P ${CMAKE_CURRENT_LIST_DIR}/check_package.cmake)
        set_tests_properties(kelvo_package_check PROPERTIES LABELS integration RUN_SERIAL ON)
    endif()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_VENDOR "KELVO")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator for ISO limits and fits and workshop gauges")
# The extended description below the synopsis, wrapped under 80 columns.
string(JOIN "\n" CPACK_DEBIAN_PACKAGE_DESCRIPTION
       "KELVO Tolerances and gauges gives, for a nominal size and a hole and shaft"
       "tolerance class (for example 10 H7/g6), the standard tolerances, limit"
       "deviations and limits of size to ISO 286-1, the fit and its extremes, the"
       "workshop gauges to ISO/R 1938 and DIN 7150-2 and the setting masters to"
       "DIN 2250."
       ""
       "It also searches for the fits closest to a wanted clearance or interference,"
       "lists preferred numbers (ISO 3), draws the tolerance zones and prints"
       "inspection sheets through document templates, in English, German and"
       "Bulgarian, in millimetres or inches."
       ""
       "The package holds the Qt window program zuzivodi and the command-line tool"
       "zuzivodi-cli, which gives the same results as text, JSON or CSV.")
set(CPACK_PACKAGE_CONTACT "KELVO developers <dev@kelvo.eu>")
set(CPACK_PACKAGE_INSTALL_DIRECTORY kelvo)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://kelvo.eu")
# dpkg-shlibdeps reads the Qt and C++ runtime libraries off the binaries; the platform
# plugin is loaded at run time, so it is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(TARGET zuzivodi)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
    # Qt's own texts (file dialogs, standard buttons) in German and Bulgarian.
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
endif()
include(CPack)
