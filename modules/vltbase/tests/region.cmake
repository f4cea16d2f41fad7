# The region polylines, secondary-scale regions and multiplied areas:
# building, label, containment, records, drawing, editing and the
# per-drawing lists.
file(GLOB _vltbase_region_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/region/*_test.cpp)
vlt_module_tests(vltbase_region_tests LABEL vltbase
  SOURCES ${_vltbase_region_tests}
  LIBS vltbase host_db host_gi host_display host_rx host_mfc host_win host_acad host_core host_ge
       vlt_assert_30 vlt_assert_recorder)
target_include_directories(vltbase_region_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
