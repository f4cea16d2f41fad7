# The module through the host's dynamic linker, with a module built on it
# (named as one of the structural modules) in a folder of the tests' own,
# searched first, before the real module of that name.
set(_vltgeometry_test_modules ${CMAKE_CURRENT_BINARY_DIR}/testmodules)
add_library(vltgeometry_test_dependent SHARED ${CMAKE_CURRENT_SOURCE_DIR}/tests/module/dependentmodule.cpp)
set_target_properties(vltgeometry_test_dependent PROPERTIES OUTPUT_NAME vltassoc PREFIX ""
  LIBRARY_OUTPUT_DIRECTORY ${_vltgeometry_test_modules} CXX_VISIBILITY_PRESET hidden)
target_link_libraries(vltgeometry_test_dependent PRIVATE host_rx)

vlt_module_tests(vltgeometry_module_tests LABEL vltgeometry
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tests/module/module_test.cpp
  LIBS vltgeometry vltbase host_db host_rx host_win host_core vlt_assert_30)
add_dependencies(vltgeometry_module_tests vltgeometry_test_dependent)
set_tests_properties(vltgeometry.vltgeometry_module_tests PROPERTIES ENVIRONMENT
  "VLT_HOME=${VLT_TEST_HOME}/vltgeometry_module_tests;VLT_MODULE_PATH=${_vltgeometry_test_modules}:${VLT_MODULE_DIR};VLT_LANG=en")
