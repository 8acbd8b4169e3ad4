# Precompiled headers: the standard and Qt headers nearly every file includes are compiled once
# per kind of target and shared by every target of that kind. One header per target would be
# compiled dozens of times, and with debug information each copy takes some 200 MB of disk.
set(dravik_pch_core <algorithm> <cstddef> <cstdint> <functional> <map> <memory> <optional> <stdexcept>
    <string> <string_view> <utility> <vector>)
set(dravik_pch_ui ${dravik_pch_core} <QWidget> <QDialog> <QLabel> <QLineEdit> <QPushButton> <QTabWidget>
    <QVBoxLayout>)

# The target that compiles the headers of one kind. Its libraries give it the same include paths
# and compile options as the targets that reuse its header.
function(dravik_pch_holder kind)
  set(holder dravik_pch_${kind})
  if(TARGET ${holder})
    return()
  endif()
  set(source ${CMAKE_BINARY_DIR}/pch/${kind}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// Compiles the shared precompiled header.\n")
  add_library(${holder} OBJECT ${source})
  set(headers ${dravik_pch_core})
  set(libs Qt6::Core)
  if(kind MATCHES "ui$")
    set(headers ${dravik_pch_ui})
    set(libs Qt6::Widgets)
  endif()
  if(kind MATCHES "^test")
    list(APPEND headers <gtest/gtest.h>)
    list(APPEND libs GTest::gtest GTest::gmock)
  endif()
  target_link_libraries(${holder} PRIVATE ${libs})
  target_precompile_headers(${holder} PRIVATE ${headers})
endfunction()

# kind: core (Qt Core), ui (Qt Widgets), test_core or test_ui (the same with GoogleTest).
function(dravik_precompile target kind)
  dravik_pch_holder(${kind})
  target_precompile_headers(${target} REUSE_FROM dravik_pch_${kind})
endfunction()
