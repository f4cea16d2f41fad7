# Grip app data: the per-drawing pool, the hull and the array conversions.
# Its own program, since it watches the global heap to see what is freed.
vlt_test(vltbase_grip_tests LABEL vltbase
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/grips/gripappdata_test.cpp
  LIBS vltbase host_db host_ge host_rx host_core)
