# Test tools: small programs that tests and developers run by path. The test
# programs depend on them (tests/CMakeLists.txt).
add_executable(quorrel-card ${CMAKE_CURRENT_LIST_DIR}/quorrel_card.cpp)
target_link_libraries(quorrel-card PRIVATE quorrel_core)
target_include_directories(quorrel-card PRIVATE ${PROJECT_SOURCE_DIR}/src)

# The headless panel driver of quorrel-gen, the fuzz targets and the benchmark.
add_library(quorrel_paneldriver STATIC ${CMAKE_CURRENT_LIST_DIR}/PanelDriver.cpp)
target_link_libraries(quorrel_paneldriver PUBLIC quorrel_ui)
target_include_directories(quorrel_paneldriver PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)

add_executable(quorrel-gen ${CMAKE_CURRENT_LIST_DIR}/quorrel_gen.cpp)
target_link_libraries(quorrel-gen PRIVATE quorrel_paneldriver)

# quorrel-gen as a build that enables the Brenvik and the Sorrevan alone
# (no Gallowyn) makes it: the host starts in the selector, and the tool must
# still reach each board's panel (tests/shell/enabled_boards_test.cpp).
add_executable(quorrel-gen-7-27 ${CMAKE_CURRENT_LIST_DIR}/quorrel_gen.cpp ${QUORREL_ENABLED_BOARDS_SOURCE})
target_compile_definitions(quorrel-gen-7-27 PRIVATE "QUORREL_ENABLED_BOARDS=7,27")
target_link_libraries(quorrel-gen-7-27 PRIVATE quorrel_paneldriver)
