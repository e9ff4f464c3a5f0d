# The Qt front end, run on the offscreen platform; it saves screenshots
# under the build folder for a look. The program-end tests also run the
# program binary, with an input plugin built here that plays its user.
if(TARGET quorrel_qtview)
  find_package(Qt6 REQUIRED COMPONENTS Widgets Test)

  set(test_plugins_dir ${CMAKE_BINARY_DIR}/testplugins)
  add_library(quorrel_testuser MODULE ${CMAKE_CURRENT_LIST_DIR}/UserPlugin.cpp
              ${CMAKE_CURRENT_LIST_DIR}/UserActions.cpp)
  set_target_properties(quorrel_testuser PROPERTIES AUTOMOC ON
                        LIBRARY_OUTPUT_DIRECTORY ${test_plugins_dir}/generic)
  target_include_directories(quorrel_testuser PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(quorrel_testuser PRIVATE Qt6::Widgets Qt6::Test)

  add_executable(test_app ${CMAKE_CURRENT_LIST_DIR}/box_lines_test.cpp ${CMAKE_CURRENT_LIST_DIR}/click_input_test.cpp
                 ${CMAKE_CURRENT_LIST_DIR}/frontend_test.cpp
                 ${CMAKE_CURRENT_LIST_DIR}/program_end_test.cpp
                 ${CMAKE_CURRENT_LIST_DIR}/window_test.cpp
                 ${CMAKE_CURRENT_LIST_DIR}/UserActions.cpp)
  target_link_libraries(test_app PRIVATE quorrel_qttestmain)
  target_compile_definitions(test_app PRIVATE QUORREL_PROGRAM="$<TARGET_FILE:quorrel>"
                             QUORREL_TEST_PLUGINS="${test_plugins_dir}")
  add_dependencies(test_app quorrel quorrel_testuser)
  add_test(NAME test_app COMMAND test_app WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(test_app PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  # Windows fitted to smaller screens: a panel larger than the screen; and
  # a screen that leaves the room a 1024x768 one leaves inside a window
  # manager's frame: a few pixels short of the Gallowyn's blank bottom edge.
  foreach(screen 800x600 1024x768 1024x751)
    add_test(NAME test_app_screen_${screen} COMMAND test_app --gtest_filter=ScreenFitTest.*
             WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(test_app_screen_${screen} PROPERTIES
                         ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QUORREL_TEST_SCREEN=${screen}")
  endforeach()
  # A box's lines at the widths boxes get on a small screen and a common one.
  foreach(screen 800x600 1920x1080)
    add_test(NAME test_app_box_lines_${screen} COMMAND test_app --gtest_filter=BoxLinesTest.*
             WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(test_app_box_lines_${screen} PROPERTIES
                         ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QUORREL_TEST_SCREEN=${screen}")
  endforeach()
endif()
