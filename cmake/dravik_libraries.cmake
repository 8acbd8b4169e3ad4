# The libraries every build of the editor's code links, found through pkg-config: the editor's
# own build and the fuzz targets' build find them the same way.
find_package(PkgConfig REQUIRED)
pkg_check_modules(PCRE2 REQUIRED IMPORTED_TARGET libpcre2-8)
pkg_check_modules(PUGIXML REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(LIBJPEG REQUIRED IMPORTED_TARGET libjpeg)
pkg_check_modules(LIBCURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(LIBMDB REQUIRED IMPORTED_TARGET libmdb)
# The window manager's requests that Qt drops while a modal window is up are read off X.
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
