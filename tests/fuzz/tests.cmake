# The fuzz targets for settings files, for names and for the recovery of an
# interrupted commit (fuzz_settings.cpp, fuzz_names.cpp, fuzz_recovery.cpp).
# With QUORREL_FUZZ (clang) they are libFuzzer programs (make fuzz); in every
# other build each replays its committed seeds and kept findings
# (regressions/) as a test, beside the tests of their checks.
set(fuzz_dir ${CMAKE_CURRENT_LIST_DIR})

add_library(quorrel_fuzzsupport STATIC ${fuzz_dir}/FuzzRun.cpp ${fuzz_dir}/QsfShapes.cpp ${fuzz_dir}/Seeds.cpp)
target_link_libraries(quorrel_fuzzsupport PUBLIC quorrel_paneldriver)
target_compile_definitions(quorrel_fuzzsupport PUBLIC QUORREL_FUZZ_CORPUS_DIR="${fuzz_dir}/corpus")

# FileGuard sees the program's file calls through the linker's --wrap. As an
# object library it goes into each program whole, so that its wrappers are
# there for the archives whose calls they take.
set(wrapped_calls open open64 openat openat64 creat fopen fopen64 freopen mkdir mkdirat rename renameat renameat2
    link linkat symlink truncate mkstemp write pwrite unlink unlinkat remove rmdir)
add_library(quorrel_fileguard OBJECT ${fuzz_dir}/FileGuard.cpp)
target_include_directories(quorrel_fileguard PUBLIC ${PROJECT_SOURCE_DIR}/tests)
foreach(call ${wrapped_calls})
  target_link_options(quorrel_fileguard INTERFACE "LINKER:--wrap=${call}")
endforeach()

# The checks and the driver are no part of what is fuzzed: left without
# coverage, their comparisons do not steer libFuzzer.
if(QUORREL_FUZZ)
  foreach(t quorrel_fuzzsupport quorrel_fileguard quorrel_paneldriver)
    target_compile_options(${t} PRIVATE -fno-sanitize=fuzzer-no-link)
  endforeach()
endif()

foreach(kind settings names recovery)
  set(target fuzz_${kind})
  if(QUORREL_FUZZ)
    add_executable(${target} ${fuzz_dir}/${target}.cpp)
    target_compile_options(${target} PRIVATE -fno-sanitize=fuzzer-no-link)
    target_link_options(${target} PRIVATE -fsanitize=fuzzer)
  else()
    add_executable(${target} ${fuzz_dir}/${target}.cpp ${fuzz_dir}/ReplayMain.cpp)
    add_test(NAME ${target}_replay COMMAND ${target} ${fuzz_dir}/corpus/${kind} ${fuzz_dir}/regressions/${kind})
  endif()
  target_link_libraries(${target} PRIVATE quorrel_fileguard quorrel_fuzzsupport)
endforeach()

if(NOT QUORREL_FUZZ)
  add_executable(test_fuzz ${fuzz_dir}/qsf_shapes_test.cpp ${fuzz_dir}/seeds_test.cpp ${fuzz_dir}/file_guard_test.cpp
                           ${fuzz_dir}/hostile_test.cpp)
  target_link_libraries(test_fuzz PRIVATE quorrel_fileguard quorrel_fuzzsupport quorrel_testsupport GTest::gtest_main)
  add_dependencies(test_fuzz quorrel-gen)
  add_test(NAME test_fuzz COMMAND test_fuzz WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})

  # The accepted names kept from fuzz runs: each project's .v passes verilator.
  add_test(NAME fuzz_names_lint
           COMMAND bash ${fuzz_dir}/lint-accepted-names.sh $<TARGET_FILE:quorrel-gen> ${fuzz_dir}/accepted-names)
endif()
