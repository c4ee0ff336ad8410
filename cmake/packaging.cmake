# `cpack -G DEB` in the build folder makes tavilkora_VERSION_ARCH.deb from the install rules.
set(CPACK_PACKAGE_NAME "tavilkora")
set(CPACK_PACKAGE_VENDOR "The Tavilkora developers")
set(CPACK_PACKAGE_CONTACT "Tavilkora developers <tavilkora@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "editor for Gujarati, Hindi, Marathi and Bengali on a Latin keyboard")
# The package's long description, in lines as short as Debian's tools show them.
set(CPACK_PACKAGE_DESCRIPTION
    "An editor for Indic-script text (Gujarati, Hindi, Marathi and Bengali):\n\
romanised, phonetic text is transliterated through hand-editable script\n\
tables, laid out in pages, shown, printed, and exported as Unicode text,\n\
web pages and searchable PDF files. tavilkora-convert does the same without\n\
a window; tavilkora-tablelint checks script tables.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://tavilkora.example.org")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "tavilkora")
set(CPACK_STRIP_FILES ON)
# Folders as Debian has them (0755) whatever the umask of the build.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION "editors")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The control files with the modes Debian's own tools give them.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries come from what the programs link (dpkg-shlibdeps); the English table's font is
# read by name only, so it is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")

include(CPack)
