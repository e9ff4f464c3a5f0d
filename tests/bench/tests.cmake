# The generation benchmark (make bench). It is no test: the suite runs it once
# for a single pass of each benchmark, to keep it building and working.
if(NOT QUORREL_FUZZ)
  find_package(benchmark REQUIRED)
  add_executable(quorrel-bench ${CMAKE_CURRENT_LIST_DIR}/bench_generate.cpp)
  target_link_libraries(quorrel-bench PRIVATE quorrel_fuzzsupport benchmark::benchmark)
  target_compile_options(quorrel-bench PRIVATE -O2)
  add_test(NAME bench_single_pass COMMAND quorrel-bench --benchmark_min_time=0)
endif()
