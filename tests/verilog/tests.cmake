# The Verilog controllers under resources/verilog: a self-checking
# simulation of each against a model of its chip, verilator lint of every
# file and a yosys synthesis of every top; and the clock-chip blocks of the
# Stratix V boards, compiled together with the controllers.
set(_vdir ${CMAKE_CURRENT_LIST_DIR})
set(_rtl ${PROJECT_SOURCE_DIR}/resources/verilog)
set(_si570_set si570_controller clock_divider edge_detector i2c_bus_controller i2c_controller
    i2c_reg_controller initial_config)
set(_si570_files)
foreach(m ${_si570_set})
  list(APPEND _si570_files ${_rtl}/${m}.v)
endforeach()

find_program(IVERILOG_EXE iverilog)
find_program(VVP_EXE vvp)
find_program(VERILATOR_EXE verilator)
find_program(YOSYS_EXE yosys)

# name, defines ("|"-separated), then the source files.
function(quorrel_verilog_sim name defines)
  list(JOIN ARGN "|" sources)
  add_test(NAME verilog_sim_${name}
           COMMAND ${CMAKE_COMMAND} -DIVERILOG=${IVERILOG_EXE} -DVVP=${VVP_EXE}
                   -DOUT=${CMAKE_CURRENT_BINARY_DIR}/${name}.vvp "-DSOURCES=${sources}" "-DDEFINES=${defines}"
                   -P ${_vdir}/RunSimulation.cmake)
endfunction()

if(IVERILOG_EXE AND VVP_EXE)
  quorrel_verilog_sim(ext_pll_ctrl "" ${_rtl}/EXT_PLL_CTRL.v ${_vdir}/board_ctrl_model.v ${_vdir}/tb_ext_pll_ctrl.v)
  # Fast bit clock and a short start-up delay, so that all eight modes run in a second.
  quorrel_verilog_sim(si570 "DIV_WITDH=2|REG_SIZE=8" ${_si570_files} ${_vdir}/si570_model.v ${_vdir}/tb_si570.v)
  quorrel_verilog_sim(cdcm6100x "" ${_rtl}/CDCM6100x_Config.v ${_vdir}/tb_cdcm6100x.v)
  quorrel_verilog_sim(i2c_bus_controller "" ${_rtl}/i2c_bus_controller.v ${_vdir}/si570_model.v
                      ${_vdir}/tb_i2c_bus_controller.v)
else()
  message(WARNING "iverilog/vvp not found: the Verilog simulations are not registered")
endif()

if(VERILATOR_EXE)
  foreach(m EXT_PLL_CTRL CDCM6100x_Config clock_divider edge_detector i2c_bus_controller initial_config)
    add_test(NAME verilog_lint_${m} COMMAND ${VERILATOR_EXE} --lint-only -Wall ${_rtl}/${m}.v)
  endforeach()
  # The modules that instantiate others are linted with what they instantiate.
  add_test(NAME verilog_lint_i2c_controller
           COMMAND ${VERILATOR_EXE} --lint-only -Wall --top-module i2c_controller
                   ${_rtl}/i2c_controller.v ${_rtl}/clock_divider.v ${_rtl}/i2c_bus_controller.v)
  add_test(NAME verilog_lint_i2c_reg_controller
           COMMAND ${VERILATOR_EXE} --lint-only -Wall ${_rtl}/i2c_reg_controller.v)
  add_test(NAME verilog_lint_si570_controller
           COMMAND ${VERILATOR_EXE} --lint-only -Wall --top-module si570_controller ${_si570_files})
endif()

if(YOSYS_EXE)
  add_test(NAME verilog_synth_ext_pll_ctrl
           COMMAND ${YOSYS_EXE} -q -p "read_verilog ${_rtl}/EXT_PLL_CTRL.v; synth -top ext_pll_ctrl")
  add_test(NAME verilog_synth_cdcm6100x
           COMMAND ${YOSYS_EXE} -q -p "read_verilog ${_rtl}/CDCM6100x_Config.v; synth -top CDCM6100x_Config")
  list(JOIN _si570_files " " _si570_list)
  add_test(NAME verilog_synth_si570_controller
           COMMAND ${YOSYS_EXE} -q -p "read_verilog ${_si570_list}; synth -top si570_controller")
endif()

add_executable(test_verilog ${_vdir}/extra_s5_test.cpp)
target_link_libraries(test_verilog PRIVATE quorrel_testsupport GTest::gtest_main)
target_compile_definitions(test_verilog PRIVATE QUORREL_IVERILOG="${IVERILOG_EXE}" QUORREL_VVP="${VVP_EXE}")
add_test(NAME test_verilog COMMAND test_verilog WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
