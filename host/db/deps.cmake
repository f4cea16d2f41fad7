target_link_libraries(host_db PUBLIC host_rx)
target_link_libraries(host_db PUBLIC host_ge host_acad)
target_link_libraries(host_db PUBLIC host_com)
target_link_libraries(host_db PUBLIC host_gi)
