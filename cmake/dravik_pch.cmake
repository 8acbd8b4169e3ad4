# Precompiled headers: the standard and Qt headers nearly every file of a target includes are
# compiled once per target instead of once per file.
set(dravik_pch_core <algorithm> <cstddef> <cstdint> <functional> <map> <memory> <optional> <stdexcept>
    <string> <string_view> <utility> <vector>)
set(dravik_pch_ui ${dravik_pch_core} <QWidget> <QDialog> <QLabel> <QLineEdit> <QPushButton> <QTabWidget>
    <QVBoxLayout>)

# kind: core (Qt Core), ui (Qt Widgets), test_core or test_ui (the same with GoogleTest).
function(dravik_precompile target kind)
  set(headers ${dravik_pch_core})
  if(kind MATCHES "ui$")
    set(headers ${dravik_pch_ui})
  endif()
  if(kind MATCHES "^test")
    list(APPEND headers <gtest/gtest.h>)
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
