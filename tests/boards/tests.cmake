# The Qt tests of the boards, one program on the offscreen platform: the
# screenshot of every panel in the panel table (kit/panel_screenshots_qt_test
# .cpp; saved under the build folder as screenshots/<board>-panel.png), and
# the boards' own Qt tests (<board>/*_qt_test.cpp) beside their other tests.
# Each case runs in a process of its own, as a user's program starts: what a
# case leaves behind in Qt (the pointer's place, the focus) would show in the
# next one's screenshot.
if(TARGET quorrel_qtview)
  file(GLOB_RECURSE qt_srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_qt_test.cpp)
  add_executable(test_boards_qt ${qt_srcs})
  target_link_libraries(test_boards_qt PRIVATE quorrel_qttestmain)
  gtest_discover_tests(test_boards_qt TEST_PREFIX "test_boards_qt." WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
                       PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" DISCOVERY_MODE PRE_TEST)
endif()
