# The module through the dynamic linker: class table, placeholder, class
# identifiers, demand-load registration, experimental switch.
vlt_module_tests(vltrebar_module_tests LABEL vltrebar
  SOURCES tests/module_test.cpp
  LIBS vltrebar vltbase host_db host_rx host_win host_mfc host_core vlt_assert_30 vlt_assert_recorder)
