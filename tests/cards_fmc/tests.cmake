# The card-map tests run the card tool, so it must be built with them.
quorrel_test_dir(cards_fmc ${test_libs})
cmake_language(DEFER DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} CALL _quorrel_fmc_needs_card_tool)
function(_quorrel_fmc_needs_card_tool)
  if(TARGET quorrel-card AND TARGET test_cards_fmc)
    add_dependencies(test_cards_fmc quorrel-card)
  endif()
endfunction()
