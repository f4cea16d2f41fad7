# Recording draws and their collector, draw queries, text orientation,
# polyline and common drawing, viewport scales, dumps.
file(GLOB _vltbase_drawing_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/drawing/*_test.cpp)
vlt_test(vltbase_drawing_tests LABEL vltbase
  SOURCES ${_vltbase_drawing_tests}
  LIBS vltbase host_db host_gi host_display host_rx host_mfc host_win host_acad host_core host_ge
       vlt_assert_30 vlt_assert_recorder host_db_testing)
target_include_directories(vltbase_drawing_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
