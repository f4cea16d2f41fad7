# Utility library: numbers and texts, result buffers, debug checks, plane
# geometry, element records, polylines and their comparison, octree.
vlt_test(vltbase_utilities_tests LABEL vltbase
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/utilities_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/resbufutil_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/gl_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/polyline_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/octree_test.cpp
  LIBS vltbase host_db host_ge host_acad host_mfc host_win host_core vlt_assert_30 vlt_assert_recorder)
target_include_directories(vltbase_utilities_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../src)
