# The Verilog controllers under resources/verilog: a self-checking
# simulation of each against a model of its chip, verilator lint of every
# file and a yosys synthesis of every top (the Si5340 sets once per board,
# under their exported names); and the clock-chip blocks of the Stratix V
# boards, compiled together with the controllers; the Malvoro's CDCM6208 and
# LMK04906 controllers likewise.
set(_vdir ${CMAKE_CURRENT_LIST_DIR})
set(_rtl ${PROJECT_SOURCE_DIR}/resources/verilog)
set(_si570_set si570_controller clock_divider edge_detector i2c_bus_controller i2c_controller
    i2c_reg_controller initial_config)
set(_si570_files)
foreach(m ${_si570_set})
  list(APPEND _si570_files ${_rtl}/${m}.v)
endforeach()

# The Si5340 controller sets of the Sorrevan and the Gorrivent, each in a
# folder of its own under the names a project gets the files by (the
# Gorrivent's own Si5340B files carry a board prefix in resources/).
set(_si5340_common clock_divider edge_detector i2c_bus_controller initial_config)
set(_si5340_a si5340a_clk_frq_sel_gen si5340a_controller si5340a_freq_prameter_selector si5340a_i2c_reg_controller)
set(_si5340_b si5340b_clk_frq_sel_gen si5340b_controller si5340b_freq_prameter_selector si5340b_i2c_reg_controller)
foreach(board sorrevan gorrivent)
  set(_dir ${CMAKE_CURRENT_BINARY_DIR}/si5340_${board})
  set(_si5340_${board})
  foreach(m ${_si5340_common} ${_si5340_a} ${_si5340_b})
    set(src ${_rtl}/${m}.v)
    if(EXISTS ${_rtl}/si5340/${board}_${m}.v)
      set(src ${_rtl}/si5340/${board}_${m}.v)
    elseif(EXISTS ${_rtl}/si5340/${m}.v)
      set(src ${_rtl}/si5340/${m}.v)
    endif()
    configure_file(${src} ${_dir}/${m}.v COPYONLY)
    list(APPEND _si5340_${board} ${_dir}/${m}.v)
  endforeach()
endforeach()

# The Malvoro's CDCM6208 and LMK04906 controllers, under the names and in
# the folders a project gets them by.
set(_malvoro_dir ${CMAKE_CURRENT_BINARY_DIR}/malvoro)
set(_cdcm6208_files ${_malvoro_dir}/cdcm6208/I2C_CDCM6208_Config.v ${_malvoro_dir}/cdcm6208/I2C_CDCM6208_Controller.v)
set(_lmk04906_file ${_malvoro_dir}/lmk04906/SPI_LMK04906_Config.v)
configure_file(${_rtl}/malvoro/malvoro_cdcm6208_config.v ${_malvoro_dir}/cdcm6208/I2C_CDCM6208_Config.v COPYONLY)
configure_file(${_rtl}/malvoro/malvoro_cdcm6208_controller.v ${_malvoro_dir}/cdcm6208/I2C_CDCM6208_Controller.v
               COPYONLY)
configure_file(${_rtl}/malvoro/malvoro_lmk04906_config.v ${_lmk04906_file} COPYONLY)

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
  # Both chips of a board side by side, with the fastest bit clock and start-up.
  foreach(board sorrevan gorrivent)
    set(defines "DIV_WITDH=1|REG_SIZE=8")
    if(board STREQUAL gorrivent)
      string(APPEND defines "|GORRIVENT")
    endif()
    set(files ${_si5340_${board}})
    list(FILTER files EXCLUDE REGEX "_clk_frq_sel_gen[.]v$")
    quorrel_verilog_sim(si5340_${board} "${defines}" ${files} ${_vdir}/si5340_model.v ${_vdir}/tb_si5340.v)
  endforeach()
  quorrel_verilog_sim(cdcm6208 "" ${_cdcm6208_files} ${_vdir}/cdcm6208_model.v ${_vdir}/tb_cdcm6208.v)
  quorrel_verilog_sim(cdcm6208_rate "" ${_cdcm6208_files} ${_vdir}/cdcm6208_model.v ${_vdir}/tb_cdcm6208_rate.v)
  quorrel_verilog_sim(lmk04906 "" ${_lmk04906_file} ${_vdir}/tb_lmk04906.v)
  set(_dir ${CMAKE_CURRENT_BINARY_DIR}/si5340_sorrevan)
  quorrel_verilog_sim(si5340_sel_gen "DEBOUNCE_VALUE=16'h0020" ${_dir}/edge_detector.v
                      ${_dir}/si5340a_clk_frq_sel_gen.v ${_dir}/si5340b_clk_frq_sel_gen.v ${_vdir}/tb_si5340_sel_gen.v)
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
  # Each top of a Si5340 set with all twelve files in the order a project
  # lists them, so that a define one file leaves behind would show.
  foreach(board sorrevan gorrivent)
    foreach(top si5340a_controller si5340b_controller si5340a_clk_frq_sel_gen si5340b_clk_frq_sel_gen)
      add_test(NAME verilog_lint_${board}_${top}
               COMMAND ${VERILATOR_EXE} --lint-only -Wall --top-module ${top} ${_si5340_${board}})
    endforeach()
  endforeach()
  add_test(NAME verilog_lint_I2C_CDCM6208_Controller
           COMMAND ${VERILATOR_EXE} --lint-only -Wall ${_malvoro_dir}/cdcm6208/I2C_CDCM6208_Controller.v)
  add_test(NAME verilog_lint_I2C_CDCM6208_Config
           COMMAND ${VERILATOR_EXE} --lint-only -Wall --top-module I2C_CDCM6208_Config ${_cdcm6208_files})
  add_test(NAME verilog_lint_SPI_LMK04906_Config COMMAND ${VERILATOR_EXE} --lint-only -Wall ${_lmk04906_file})
endif()

if(YOSYS_EXE)
  add_test(NAME verilog_synth_ext_pll_ctrl
           COMMAND ${YOSYS_EXE} -q -p "read_verilog ${_rtl}/EXT_PLL_CTRL.v; synth -top ext_pll_ctrl")
  add_test(NAME verilog_synth_cdcm6100x
           COMMAND ${YOSYS_EXE} -q -p "read_verilog ${_rtl}/CDCM6100x_Config.v; synth -top CDCM6100x_Config")
  list(JOIN _si570_files " " _si570_list)
  add_test(NAME verilog_synth_si570_controller
           COMMAND ${YOSYS_EXE} -q -p "read_verilog ${_si570_list}; synth -top si570_controller")
  foreach(board sorrevan gorrivent)
    list(JOIN _si5340_${board} " " _list)
    foreach(top si5340a_controller si5340b_controller si5340a_clk_frq_sel_gen si5340b_clk_frq_sel_gen)
      add_test(NAME verilog_synth_${board}_${top}
               COMMAND ${YOSYS_EXE} -q -p "read_verilog ${_list}; synth -top ${top}")
    endforeach()
  endforeach()
  list(JOIN _cdcm6208_files " " _list)
  foreach(top I2C_CDCM6208_Config I2C_CDCM6208_Controller)
    add_test(NAME verilog_synth_${top} COMMAND ${YOSYS_EXE} -q -p "read_verilog ${_list}; synth -top ${top}")
  endforeach()
  add_test(NAME verilog_synth_SPI_LMK04906_Config
           COMMAND ${YOSYS_EXE} -q -p "read_verilog ${_lmk04906_file}; synth -top SPI_LMK04906_Config")
endif()

add_executable(test_verilog ${_vdir}/extra_s5_test.cpp ${_vdir}/si5340_resources_test.cpp
               ${_vdir}/malvoro_resources_test.cpp)
target_link_libraries(test_verilog PRIVATE quorrel_testsupport GTest::gtest_main)
target_compile_definitions(test_verilog PRIVATE QUORREL_IVERILOG="${IVERILOG_EXE}" QUORREL_VVP="${VVP_EXE}"
                           QUORREL_SI5340_DIR="${CMAKE_CURRENT_BINARY_DIR}"
                           QUORREL_MALVORO_DIR="${_malvoro_dir}")
add_test(NAME test_verilog COMMAND test_verilog WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
# Without Icarus Verilog, the tests that compile with it show as skipped.
quorrel_tests_may_skip(test_verilog ExtraS5Verilog.TopsCompileWithTheControllers
                       GallowynTop.SendsTheRecordsCodesToTheBoardController)
