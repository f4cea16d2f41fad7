target_link_libraries(host_db PUBLIC host_rx)
