# The card-map tests run the card tool, so it must be built with them.
quorrel_test_dir(cards_hsmc2 ${test_libs})
cmake_language(DEFER DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} CALL _quorrel_hsmc2_needs_card_tool)
function(_quorrel_hsmc2_needs_card_tool)
  if(TARGET quorrel-card AND TARGET test_cards_hsmc2)
    add_dependencies(test_cards_hsmc2 quorrel-card)
  endif()
endfunction()
