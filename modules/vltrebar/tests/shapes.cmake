# The bending shapes: their builders per shape code, the angles at vertices,
# the line entries per view type, and the additions a bar mark files for its
# shape.
file(GLOB _vltrebar_shape_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/shapes/*_test.cpp)
vlt_module_tests(vltrebar_shape_tests LABEL vltrebar
  SOURCES ${_vltrebar_shape_tests}
  LIBS vltrebar vltbase host_db host_display host_gi host_rx host_win host_mfc host_acad host_core vlt_assert_30
       vlt_assert_recorder)
target_include_directories(vltrebar_shape_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})
