# Every source file under src/ and tests/ is as clang-format (.clang-format at the root)
# writes it; the test names the files that differ.
find_program(QUORREL_CLANG_FORMAT NAMES clang-format)
file(GLOB_RECURSE quorrel_formatted_sources CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h
     ${PROJECT_SOURCE_DIR}/tests/*.cpp ${PROJECT_SOURCE_DIR}/tests/*.h)
if(QUORREL_CLANG_FORMAT)
  add_test(NAME format_check
           COMMAND ${QUORREL_CLANG_FORMAT} --dry-run --Werror --style=file ${quorrel_formatted_sources}
           WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
else()
  # Not a silent pass: a machine without clang-format fails the check.
  add_test(NAME format_check COMMAND ${CMAKE_COMMAND} -E false)
  message(WARNING "clang-format not found: format_check fails until it is installed (scripts/install-deps)")
endif()
