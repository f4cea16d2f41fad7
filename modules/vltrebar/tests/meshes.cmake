# The mesh records: mesh type, outline data, label layouts, per-viewport
# maps, rows and placed meshes, their positions, and the module's helpers.
file(GLOB _vltrebar_mesh_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/meshes/*_test.cpp)
vlt_module_tests(vltrebar_mesh_tests LABEL vltrebar
  SOURCES ${_vltrebar_mesh_tests}
  LIBS vltrebar vltbase host_db host_display host_gi host_rx host_win host_mfc host_acad host_core vlt_assert_30
       vlt_assert_recorder host_db_testing)
target_include_directories(vltrebar_mesh_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})
