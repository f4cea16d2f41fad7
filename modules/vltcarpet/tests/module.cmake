# Without the construction components in the module search path: the test
# program and the module copied into a folder of their own.
vlt_test(vltcarpet_alone_tests LABEL vltcarpet
  SOURCES tests/module/alone_test.cpp LIBS host_rx host_db host_win host_core vlt_assert_30 vlt_assert_recorder)
add_dependencies(vltcarpet_alone_tests vltcarpet)
set(_alone ${CMAKE_CURRENT_BINARY_DIR}/alone)
add_test(NAME vltcarpet.alone_without_construction_components
  COMMAND sh -c "set -e; rm -rf '${_alone}'; mkdir -p '${_alone}/bin' '${_alone}/modules'; \
cp '$<TARGET_FILE:vltcarpet>' '${_alone}/modules/'; cp '$<TARGET_FILE:vltcarpet_alone_tests>' '${_alone}/bin/'; \
VLT_CARPET_MODULE='${_alone}/modules/vltcarpet.so' VLT_MODULE_PATH= '${_alone}/bin/vltcarpet_alone_tests'")
set_tests_properties(vltcarpet.alone_without_construction_components PROPERTIES LABELS vltcarpet
  ENVIRONMENT "VLT_HOME=${VLT_TEST_HOME}/vltcarpet_alone;VLT_LANG=en")
# The copy is what runs; the program itself finds the module folder.
set_tests_properties(vltcarpet.vltcarpet_alone_tests PROPERTIES DISABLED TRUE)
