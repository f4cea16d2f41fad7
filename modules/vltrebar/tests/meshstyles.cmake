# The mesh styles: defaults, entries on draw contexts, the style dictionary
# and the style record of every version.
file(GLOB _vltrebar_meshstyle_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/meshstyles/*_test.cpp)
vlt_module_tests(vltrebar_meshstyle_tests LABEL vltrebar
  SOURCES ${_vltrebar_meshstyle_tests}
  LIBS vltrebar vltbase host_db host_display host_gi host_rx host_win host_mfc host_acad host_core vlt_assert_30
       vlt_assert_recorder host_db_testing)
target_include_directories(vltrebar_meshstyle_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/..)
