# Archives over the host filers, the message stream, property trees and
# named value maps.
vlt_test(vltbase_serialization_tests LABEL vltbase
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/tests/dwgarchive_test.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/tests/dxfarchive_test.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/tests/ostream_test.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/tests/property_tree_test.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/tests/datavalues_test.cpp
          ${CMAKE_CURRENT_SOURCE_DIR}/tests/valueformat_reports_test.cpp
  LIBS vltbase vltmodulekit_testing host_db host_ge host_acad host_mfc host_core vlt_assert_30 vlt_assert_recorder)
vlt_test_path(vltbase_serialization_tests VLTBASE_SOURCE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
