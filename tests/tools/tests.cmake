# Test tools: small programs that tests and reviewers run by path.

# The card tool needs the card dispatcher; until the daughter board's source
# defines it, the tool is left out so that the rest still links.
# (Transitional: remove the check once the dispatcher has landed.)
set(_daughter_src ${PROJECT_SOURCE_DIR}/src/model/DaughterBoard.cpp)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_daughter_src})
file(READ ${_daughter_src} _daughter_text)
if(_daughter_text MATCHES "TDaughterBoard::BuildCard")
  add_executable(quorrel-card ${CMAKE_CURRENT_LIST_DIR}/quorrel_card.cpp)
  target_link_libraries(quorrel-card PRIVATE quorrel_core)
  target_include_directories(quorrel-card PRIVATE ${PROJECT_SOURCE_DIR}/src)
  # The card-map tests run the tool, so it must be built first.
  if(TARGET test_cards_gpio)
    add_dependencies(test_cards_gpio quorrel-card)
  endif()
else()
  message(STATUS "quorrel-card: waiting for TDaughterBoard::BuildCard")
endif()
