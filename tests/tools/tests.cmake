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
