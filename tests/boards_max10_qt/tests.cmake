# The Pravelle and Threnvik panels in the real Qt front end, on the offscreen
# platform; screenshots are saved under the build folder
# (screenshots/pravelle-panel.png, screenshots/threnvik-panel.png).
if(TARGET quorrel_qtview)
  find_package(Qt6 REQUIRED COMPONENTS Test)
  add_executable(test_boards_max10_qt ${CMAKE_CURRENT_LIST_DIR}/panel_qt_test.cpp
                 ${CMAKE_CURRENT_LIST_DIR}/../support_qt/QtTestMain.cpp)
  target_link_libraries(test_boards_max10_qt PRIVATE quorrel_qtview quorrel_testsupport GTest::gtest Qt6::Test)
  add_test(NAME test_boards_max10_qt COMMAND test_boards_max10_qt WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(test_boards_max10_qt PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endif()
