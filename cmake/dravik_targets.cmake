# One static library per source folder: the folder's own files make dravik_<folder>
# (Qt Core only, no widgets), its ui/ subfolder makes dravik_<folder>_ui (widgets).
# USES names the folders this one may build on; a folder never uses a later one.
function(dravik_library folder)
  cmake_parse_arguments(arg "" "" "USES;LIBS;UI_LIBS" ${ARGN})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB core_sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  file(GLOB ui_sources CONFIGURE_DEPENDS ${dir}/ui/*.cpp ${dir}/ui/*.h)
  list(FILTER core_sources EXCLUDE REGEX "/main\\.cpp$")  # an executable's entry point

  set(core dravik_${folder})
  set(core_uses)
  set(ui_uses)
  foreach(used IN LISTS arg_USES)
    list(APPEND core_uses dravik_${used})
    if(TARGET dravik_${used}_ui)
      list(APPEND ui_uses dravik_${used}_ui)
    endif()
  endforeach()

  add_library(${core} STATIC ${core_sources})
  set_target_properties(${core} PROPERTIES LINKER_LANGUAGE CXX)
  target_include_directories(${core} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${core} PUBLIC Qt6::Core ${core_uses} ${arg_LIBS})
  if(core_sources)
    dravik_precompile(${core} core)
  endif()

  if(ui_sources)
    add_library(${core}_ui STATIC ${ui_sources})
    target_link_libraries(${core}_ui PUBLIC ${core} Qt6::Widgets ${ui_uses} ${arg_UI_LIBS})
    dravik_precompile(${core}_ui ui)
  endif()
endfunction()
