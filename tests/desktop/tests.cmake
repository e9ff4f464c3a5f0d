# The program on a real desktop: an X server (Xvfb) with a window manager
# (openbox), both started by the test, input through xdotool. The program
# under test enables several boards: quorrel-several-boards is the program
# with the enabled-board table compiled again for that set, linked to the
# same libraries (two small files, not a second build of the tree).
if(TARGET quorrel_qtview)
  find_package(X11 REQUIRED)
  set(desktop_boards 1 7 10 29)
  list(JOIN desktop_boards "," desktop_board_ids)
  add_executable(quorrel-several-boards ${PROJECT_SOURCE_DIR}/src/app/main.cpp ${QUORREL_ENABLED_BOARDS_SOURCE})
  target_compile_definitions(quorrel-several-boards PRIVATE "QUORREL_ENABLED_BOARDS=${desktop_board_ids}")
  target_link_libraries(quorrel-several-boards PRIVATE quorrel_qtview)
  # The Sorrevan alone, for the starts on a small screen.
  add_executable(quorrel-sorrevan ${PROJECT_SOURCE_DIR}/src/app/main.cpp ${QUORREL_ENABLED_BOARDS_SOURCE})
  target_compile_definitions(quorrel-sorrevan PRIVATE "QUORREL_ENABLED_BOARDS=27")
  target_link_libraries(quorrel-sorrevan PRIVATE quorrel_qtview)

  # The private X session both suites below start.
  add_library(quorrel_xsession STATIC ${CMAKE_CURRENT_LIST_DIR}/XSession.cpp)
  target_link_libraries(quorrel_xsession PUBLIC quorrel_testsupport X11::X11)

  add_executable(test_desktop ${CMAKE_CURRENT_LIST_DIR}/desktop_test.cpp)
  target_link_libraries(test_desktop PRIVATE quorrel_ui quorrel_xsession GTest::gtest_main)
  target_compile_definitions(test_desktop PRIVATE
      QUORREL_SEVERAL_BOARDS_PROGRAM="$<TARGET_FILE:quorrel-several-boards>"
      QUORREL_SORREVAN_PROGRAM="$<TARGET_FILE:quorrel-sorrevan>"
      QUORREL_PROGRAM="$<TARGET_FILE:quorrel>")
  add_dependencies(test_desktop quorrel-several-boards quorrel-sorrevan quorrel)
  add_test(NAME test_desktop COMMAND test_desktop WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  # The same suite with the program slowed as on a machine loaded many
  # times over (stopped for most of each fifth of a second, XSession.h).
  add_test(NAME test_desktop_slowed COMMAND test_desktop WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(test_desktop_slowed PROPERTIES ENVIRONMENT QUORREL_DESKTOP_SLOW=1)

  # The frame a window is placed with, read in-process on the same kind of
  # session.
  add_executable(test_window_frame ${CMAKE_CURRENT_LIST_DIR}/window_frame_test.cpp)
  target_link_libraries(test_window_frame PRIVATE quorrel_qtview quorrel_xsession GTest::gtest_main)
  add_test(NAME test_window_frame COMMAND test_window_frame WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
endif()
