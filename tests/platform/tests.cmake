# test_platform as every folder's program, but for the tests that need what a
# machine may not give (a mount namespace, the immutable flag, a user other
# than the superuser): ctest runs each as a test of its own, counted as
# skipped (not passed) where it is not given.
quorrel_test_dir(platform ${test_libs})
quorrel_tests_may_skip(test_platform Files.AFileOnAReadOnlyMountIsToldAsSuch
                       StagedFiles.ATargetThatCannotBeReplacedFailsBeforeAnythingMoves
                       StagedFiles.AFolderTheUserMayNotWriteIntoIsToldAlikeByEveryWriter)
