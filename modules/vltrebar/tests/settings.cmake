# The parameters and their records, the bar-mark styles and their records,
# the steel list and tables, the editor application's interface and the
# work after loading.
vlt_module_tests(vltrebar_settings_tests LABEL vltrebar
  SOURCES tests/params_test.cpp tests/paramrecords_test.cpp tests/bridge_test.cpp tests/styles_test.cpp
          tests/stylerecords_test.cpp tests/steel_test.cpp tests/afterload_test.cpp
  LIBS vltrebar vltbase host_db host_gi host_rx host_win host_mfc host_acad host_core vlt_assert_30 vlt_assert_recorder)
