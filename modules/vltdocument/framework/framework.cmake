# The module application framework: one source folder, compiled into every
# module built on it as a static library with hidden symbols, so that each
# module carries its own copy (its module-wide state included) and exports
# nothing of it but its entry point.
add_library(vltdbxframework STATIC ${CMAKE_CURRENT_LIST_DIR}/src/dbxapplication.cpp)
target_include_directories(vltdbxframework PUBLIC ${CMAKE_CURRENT_LIST_DIR}/include)
target_link_libraries(vltdbxframework PUBLIC vltmodulekit host_rx host_mfc host_win host_core)
set_target_properties(vltdbxframework PROPERTIES
  POSITION_INDEPENDENT_CODE ON
  CXX_VISIBILITY_PRESET hidden
  VISIBILITY_INLINES_HIDDEN ON)

# The tests' modules: one on the framework that records its operations, and
# two plain ones it depends on. They live in a folder of their own, which the
# tests add to the module search path.
set(_vlt_fw_modules ${CMAKE_CURRENT_BINARY_DIR}/frameworkmodules)
function(_vlt_fw_test_module name source)
  add_library(${name} SHARED ${CMAKE_CURRENT_LIST_DIR}/tests/${source})
  set_target_properties(${name} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${_vlt_fw_modules}
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
_vlt_fw_test_module(vltfwtest testmodule.cpp vltdbxframework)
_vlt_fw_test_module(fwdep_a depmodule.cpp host_rx host_acad)
_vlt_fw_test_module(fwdep_b depmodule.cpp host_rx host_acad)
target_compile_definitions(fwdep_a PRIVATE VLT_DEP_NAME=L"fwdep_a")
target_compile_definitions(fwdep_b PRIVATE VLT_DEP_NAME=L"fwdep_b")

vlt_test(vltdocument_framework_tests LABEL vltdocument
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tests/framework_test.cpp
  LIBS vltdbxframework host_rx host_win host_acad host_core)
vlt_test_path(vltdocument_framework_tests VLT_FRAMEWORK_TEST_MODULES ${_vlt_fw_modules})
add_dependencies(vltdocument_framework_tests vltfwtest fwdep_a fwdep_b)
