# Test tools: small programs that tests and reviewers run by path.
add_executable(quorrel-card ${CMAKE_CURRENT_LIST_DIR}/quorrel_card.cpp)
target_link_libraries(quorrel-card PRIVATE quorrel_core)
target_include_directories(quorrel-card PRIVATE ${PROJECT_SOURCE_DIR}/src)
# The card-map tests run the tool, so it must be built first.
if(TARGET test_cards_gpio)
  add_dependencies(test_cards_gpio quorrel-card)
endif()
