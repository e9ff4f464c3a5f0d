# The generation benchmark (make bench). It is no test: the suite runs it once
# for a single pass of each benchmark, to keep it building and working.
if(NOT QUORREL_FUZZ)
  find_package(benchmark REQUIRED)
  add_executable(quorrel-bench ${CMAKE_CURRENT_LIST_DIR}/bench_generate.cpp)
  target_link_libraries(quorrel-bench PRIVATE quorrel_fuzzsupport benchmark::benchmark)
  target_compile_options(quorrel-bench PRIVATE -O2)
  add_test(NAME bench_single_pass COMMAND quorrel-bench --benchmark_min_time=0)
endif()

# The guard of Generate's cost: the instructions (callgrind) of quorrel-gen
# on every board's largest record, into an empty folder and over its earlier
# project, held against tests/bench/instruction-guard.txt (scripts/profile.py
# --check). Counted on the optimised build only: the sanitizer and fuzz
# builds run other code.
find_program(QUORREL_VALGRIND valgrind)
find_package(Python3 COMPONENTS Interpreter)
if(NOT QUORREL_FUZZ AND NOT QUORREL_SANITIZE AND QUORREL_VALGRIND AND Python3_FOUND
   AND CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo)$")
  add_test(NAME bench_instruction_guard
           COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/profile.py --gen $<TARGET_FILE:quorrel-gen> --check)
  set_tests_properties(bench_instruction_guard PROPERTIES TIMEOUT 1200)
endif()
