# The setup object, its records and access functions, the draw scaler, the
# drawing-stored registry object and dialog settings.
vlt_module_tests(vltbase_setup_tests LABEL vltbase
  SOURCES tests/setup/objsetup_test.cpp tests/setup/objsetup_records_test.cpp
          tests/setup/setupaccess_test.cpp tests/setup/registryobject_test.cpp
          tests/setup/dialogsettings_test.cpp tests/setup/drawscaler_test.cpp
          tests/setup/setupdrawing_test.cpp tests/setup/setupclasses_test.cpp
          tests/setup/presbuf_test.cpp tests/setup/registry_roundtrip_test.cpp
          tests/setup/objsetup_roundtrip_test.cpp tests/setup/objsetup_reports_test.cpp
  LIBS vltbase host_db host_gi host_display host_rx host_win host_mfc host_acad host_core
       vlt_assert_30 vlt_assert_recorder)
# The kept table of the setup object's readers' answers
# (tests/setup/objsetup_reports.txt), found from the program's folder.
vlt_test_path(vltbase_setup_tests VLTBASE_SOURCE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
