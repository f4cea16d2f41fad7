# The parameters and their records, the bar-mark styles and their records,
# the steel list and tables, the editor application's interface, the
# work after loading and the string table against the ids the sources use.
vlt_module_tests(vltrebar_settings_tests LABEL vltrebar
  SOURCES tests/params_test.cpp tests/paramrecords_test.cpp tests/bridge_test.cpp tests/styles_test.cpp
          tests/stylerecords_test.cpp tests/recordreports_test.cpp tests/steel_test.cpp tests/afterload_test.cpp tests/strings_test.cpp
  LIBS vltrebar vltbase host_db host_gi host_rx host_win host_mfc host_acad host_core vlt_assert_30 vlt_assert_recorder)
vlt_test_path(vltrebar_settings_tests VLTREBAR_SOURCE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
target_include_directories(vltrebar_settings_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR} ${CMAKE_CURRENT_LIST_DIR}/../src)
