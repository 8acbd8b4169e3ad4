# QScintilla for Qt 6 as scripts/build-qscintilla leaves it: a static library built from Debian's
# source package with our accessibility change, in a prefix outside the clone. Debian's own binary
# package lacks that change, so it is never picked up by mistake: only these prefixes are searched.
set(DRAVIK_QSCINTILLA_PREFIX "$ENV{DRAVIK_QSCINTILLA_PREFIX}" CACHE PATH
  "Prefix of the QScintilla build made by scripts/build-qscintilla (empty: the usual cache folders)")

set(qscintilla_prefixes)
if(DRAVIK_QSCINTILLA_PREFIX)
  list(APPEND qscintilla_prefixes "${DRAVIK_QSCINTILLA_PREFIX}")
else()
  if(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
    list(APPEND qscintilla_prefixes "$ENV{XDG_CACHE_HOME}/dravik/qscintilla")
  elseif(DEFINED ENV{HOME})
    list(APPEND qscintilla_prefixes "$ENV{HOME}/.cache/dravik/qscintilla")
  endif()
  list(APPEND qscintilla_prefixes /var/cache/dravik/qscintilla)
endif()

find_library(DRAVIK_QSCINTILLA_LIBRARY NAMES libqscintilla2_qt6.a
  PATHS ${qscintilla_prefixes} PATH_SUFFIXES lib NO_DEFAULT_PATH)
find_path(DRAVIK_QSCINTILLA_INCLUDE_DIR NAMES Qsci/qsciscintilla.h
  PATHS ${qscintilla_prefixes} PATH_SUFFIXES include NO_DEFAULT_PATH)
if(NOT DRAVIK_QSCINTILLA_LIBRARY OR NOT DRAVIK_QSCINTILLA_INCLUDE_DIR)
  message(FATAL_ERROR "QScintilla (our build) not found in: ${qscintilla_prefixes}\n"
    "Run scripts/install-deps, which builds it once from Debian's source package.")
endif()

add_library(dravik::qscintilla STATIC IMPORTED)
set_target_properties(dravik::qscintilla PROPERTIES
  IMPORTED_LOCATION "${DRAVIK_QSCINTILLA_LIBRARY}"
  INTERFACE_INCLUDE_DIRECTORIES "${DRAVIK_QSCINTILLA_INCLUDE_DIR}"
  INTERFACE_LINK_LIBRARIES "Qt6::Widgets;Qt6::PrintSupport")
