# The Malvoro panel in the real Qt front end, on the offscreen platform; its
# screenshot is saved under the build folder (screenshots/).
if(TARGET quorrel_qtview)
  find_package(Qt6 REQUIRED COMPONENTS Test)
  add_executable(test_boards_malvoro_qt ${CMAKE_CURRENT_LIST_DIR}/panel_qt_test.cpp
                 ${CMAKE_CURRENT_LIST_DIR}/../support_qt/QtTestMain.cpp)
  target_link_libraries(test_boards_malvoro_qt PRIVATE quorrel_qtview quorrel_testsupport GTest::gtest Qt6::Test)
  add_test(NAME test_boards_malvoro_qt COMMAND test_boards_malvoro_qt WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(test_boards_malvoro_qt PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endif()
