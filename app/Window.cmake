# The window program.
add_executable(calcorella WIN32 main.cpp)
target_link_libraries(calcorella PRIVATE calcorella_window)
install(TARGETS calcorella RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
