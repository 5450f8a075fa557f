# The license and a Debian package of the program (cpack -G DEB), installed under /usr.
include(GNUInstallDirs)

# Debian's documentation folder is named after the package, whatever the prefix.
set(QV_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/quorvalith)
set(QV_MAINTAINER "The Quorvalith developers <developers@quorvalith.org>")

# The license in the machine-readable form Debian's tools read, from LICENSE's own text.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE qvLicense)
string(REGEX REPLACE "^.*Copyright \\(c\\) ([^\n]*)\n\n" "" qvLicenseTerms "${qvLicense}")
string(REGEX REPLACE "\n\n" "\n.\n" qvLicenseTerms "${qvLicenseTerms}")
string(REGEX REPLACE "\n([^\n])" "\n \\1" qvLicenseTerms "${qvLicenseTerms}")
file(WRITE ${PROJECT_BINARY_DIR}/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Quorvalith

Files: *
Copyright: 2026 The Quorvalith developers
License: Expat
 ${qvLicenseTerms}")
install(FILES ${PROJECT_BINARY_DIR}/copyright DESTINATION ${QV_DOC_DIR})

# The package is its own upstream (a native package): its changelog names the release the
# project's version and date give.
execute_process(COMMAND date -u -R -d ${QV_RELEASE_DATE}
  OUTPUT_VARIABLE qvReleaseTime OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
file(WRITE ${PROJECT_BINARY_DIR}/changelog
"quorvalith (${PROJECT_VERSION}) unstable; urgency=medium

  * Release ${PROJECT_VERSION}.

 -- ${QV_MAINTAINER}  ${qvReleaseTime}
")
# -n leaves the time and name out of the archive, so the same release packs the same bytes.
execute_process(COMMAND gzip -9nf ${PROJECT_BINARY_DIR}/changelog COMMAND_ERROR_IS_FATAL ANY)
install(FILES ${PROJECT_BINARY_DIR}/changelog.gz DESTINATION ${QV_DOC_DIR})

set(CPACK_PACKAGE_NAME quorvalith)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Quorvalith developers")
set(CPACK_PACKAGE_CONTACT ${QV_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "creator of word-search puzzles")
set(CPACK_PACKAGE_DESCRIPTION
  "Quorvalith makes word-search puzzles: type up to 40 words and a title, and it
sizes a square grid of 10 by 10 to 30 by 30 letters, hides every word in one of
eight directions and fills the rest with random capitals. The puzzle is shown
on screen and prints as one page. Title and words are kept in small files.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps names the libraries the program links (Qt, the C++ runtime); the icons
# need Qt's SVG plugins, the page's layout the Liberation fonts' metrics, and Qt's dialogs and
# buttons Qt's own translations. The print system's library is loaded when Print first asks for
# it, not linked, so dpkg-shlibdeps cannot see it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, libcups2, fonts-liberation2, qt6-translations-l10n")

include(CPack)
