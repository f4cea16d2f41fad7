# The mesh field: its queries, the per-drawing state and deferred redraw,
# the editing handed to the editor application, the per-viewport data.
file(GLOB _vltrebar_meshfield_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/meshfield/*_test.cpp)
vlt_module_tests(vltrebar_meshfield_tests LABEL vltrebar
  SOURCES ${_vltrebar_meshfield_tests}
  LIBS vltrebar vltbase host_db host_display host_gi host_rx host_win host_mfc host_acad host_core vlt_assert_30
       vlt_assert_recorder host_db_testing)
target_include_directories(vltrebar_meshfield_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/..)
