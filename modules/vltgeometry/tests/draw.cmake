# The draw wrappers, vector icons, drawing helpers and visualisation settings.
file(GLOB _vltgeometry_draw_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/draw/*_test.cpp)
vlt_module_tests(vltgeometry_draw_tests LABEL vltgeometry
  SOURCES ${_vltgeometry_draw_tests}
  LIBS vltgeometry vltbase host_db host_gi host_display host_rx host_mfc host_win host_acad host_core host_ge
       vlt_assert_30 vlt_assert_recorder)
target_include_directories(vltgeometry_draw_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
