# The pictures and outline files under resources/pictures are what
# scripts/make-pictures.py draws from the program's tables: a table changed
# without running the script fails here, naming the files that differ.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  add_test(NAME pictures_up_to_date
           COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/make-pictures.py --check)
else()
  message(WARNING "python3 not found: the pictures check is not registered")
endif()
