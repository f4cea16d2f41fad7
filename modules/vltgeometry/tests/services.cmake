# Curve queries and conversions, the endpoint
# interface, the coordinate system and the entity template.
file(GLOB _vltgeometry_service_tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/services/*_test.cpp)
vlt_module_tests(vltgeometry_service_tests LABEL vltgeometry
  SOURCES ${_vltgeometry_service_tests}
  LIBS vltgeometry vltbase host_db host_gi host_display host_rx host_mfc host_win host_acad host_core host_ge
       vlt_assert_30 vlt_assert_recorder)
target_include_directories(vltgeometry_service_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
