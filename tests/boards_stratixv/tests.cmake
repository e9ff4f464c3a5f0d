# The Stratix V clock-chip boards: panel, definition and project tests; the
# projects' top-level modules are also run with iverilog.
file(GLOB _s5_srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_test.cpp)
find_program(IVERILOG_EXE iverilog)
find_program(VVP_EXE vvp)
add_executable(test_boards_stratixv ${_s5_srcs})
target_link_libraries(test_boards_stratixv PRIVATE quorrel_testsupport GTest::gtest_main ${test_libs})
target_compile_definitions(test_boards_stratixv PRIVATE QUORREL_IVERILOG="${IVERILOG_EXE}" QUORREL_VVP="${VVP_EXE}")
add_test(NAME test_boards_stratixv COMMAND test_boards_stratixv WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
foreach(tool ${QUORREL_TEST_TOOLS})
  if(TARGET ${tool})
    add_dependencies(test_boards_stratixv ${tool})
  endif()
endforeach()
