target_link_libraries(host_db PUBLIC host_rx)
target_link_libraries(host_db PUBLIC host_ge host_acad)
target_link_libraries(host_db PUBLIC host_com)
target_link_libraries(host_db PUBLIC host_gi)
# The drawing files' checksum.
find_path(LIBDEFLATE_INCLUDE_DIR libdeflate.h REQUIRED)
find_library(LIBDEFLATE_LIBRARY deflate REQUIRED)
target_include_directories(host_db PRIVATE ${LIBDEFLATE_INCLUDE_DIR})
target_link_libraries(host_db PRIVATE ${LIBDEFLATE_LIBRARY})
