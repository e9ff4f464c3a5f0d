# Test tools: small programs that tests and reviewers run by path. The test
# programs depend on them (tests/CMakeLists.txt).
add_executable(quorrel-card ${CMAKE_CURRENT_LIST_DIR}/quorrel_card.cpp)
target_link_libraries(quorrel-card PRIVATE quorrel_core)
target_include_directories(quorrel-card PRIVATE ${PROJECT_SOURCE_DIR}/src)

add_executable(quorrel-gen ${CMAKE_CURRENT_LIST_DIR}/quorrel_gen.cpp)
target_link_libraries(quorrel-gen PRIVATE quorrel_ui)
target_include_directories(quorrel-gen PRIVATE ${PROJECT_SOURCE_DIR}/src)
