# The Qt front end, run on the offscreen platform; it saves screenshots
# under the build folder for a look.
if(TARGET quorrel_qtview)
  find_package(Qt6 REQUIRED COMPONENTS Test)
  add_executable(test_app ${CMAKE_CURRENT_LIST_DIR}/frontend_test.cpp
                 ${CMAKE_CURRENT_LIST_DIR}/../support_qt/QtTestMain.cpp)
  target_link_libraries(test_app PRIVATE quorrel_qtview quorrel_testsupport GTest::gtest Qt6::Test)
  add_test(NAME test_app COMMAND test_app WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(test_app PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endif()
