# Scoped database access, document locks and placement, version warnings,
# binary chunks and scoped opening, the right-click extension.
vlt_test(vltbase_access_tests LABEL vltbase
  SOURCES tests/transactionmanager_test.cpp tests/doclock_test.cpp tests/binarychunk_test.cpp
          tests/versionwarning_test.cpp tests/rightclickrx_test.cpp
  LIBS vltbase host_db host_rx host_mfc host_win host_acad host_core vlt_assert_30
       vlt_assert_recorder host_db_testing)
target_include_directories(vltbase_access_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
