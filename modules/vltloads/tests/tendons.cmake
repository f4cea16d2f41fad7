# The tendon curves and entities: segments, the segmented curve and its
# entity, the tendon geometry and the support line.
vlt_module_tests(vltloads_tendon_tests LABEL vltloads
  SOURCES tests/loads_fixture.cpp tests/tendon_fixture.cpp tests/segments_test.cpp tests/curveentity_test.cpp
          tests/tendongeometry_test.cpp tests/supportline_test.cpp
  LIBS ${_vltloads_test_libs})
target_include_directories(vltloads_tendon_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR}/src)
