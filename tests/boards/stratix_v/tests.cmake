# The Stratix V clock-chip boards: panel, definition and project tests; the
# projects' top-level modules are also run with iverilog.
find_program(IVERILOG_EXE iverilog)
find_program(VVP_EXE vvp)
quorrel_test_dir(boards/stratix_v ${test_libs})
target_compile_definitions(test_boards_stratix_v PRIVATE QUORREL_IVERILOG="${IVERILOG_EXE}" QUORREL_VVP="${VVP_EXE}")
