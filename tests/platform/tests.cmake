# test_platform as every folder's program, but for the tests that need what a
# machine may not give (a mount namespace, the immutable flag, a user other
# than the superuser): ctest runs each as a test of its own, counted as
# skipped (not passed) where it is not given.
quorrel_test_dir(platform ${test_libs})
set(platform_may_skip
    Files.AFileOnAReadOnlyMountIsToldAsSuch StagedFiles.ATargetThatCannotBeReplacedFailsBeforeAnythingMoves
    StagedFiles.AFolderTheUserMayNotWriteIntoIsToldAlikeByEveryWriter)
string(JOIN ":" platform_may_skip_filter ${platform_may_skip})
set_tests_properties(test_platform PROPERTIES ENVIRONMENT "GTEST_FILTER=-${platform_may_skip_filter}")
foreach(t ${platform_may_skip})
  add_test(NAME test_platform.${t} COMMAND test_platform --gtest_filter=${t} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(test_platform.${t} PROPERTIES SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
endforeach()
