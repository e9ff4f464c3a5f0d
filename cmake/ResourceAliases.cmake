# Further names for embedded files, as pairs of a resource name and a path
# below resources/. A board that exports a file under a name of its own, with
# the same bytes another board already exports, gets an entry here instead of
# a copy of the file: the Sorrevan and the Gorrivent carry the Si5340
# controller set, whose bus, divider, edge and start-up modules are those of
# the Si570 set, and whose Si5340A files are the same on both boards.
set(QUORREL_RESOURCE_ALIASES
  SORREVAN_CLOCK_DIVIDER_VERILOG                   verilog/clock_divider.v
  SORREVAN_EDGE_DETECTOR_VERILOG                   verilog/edge_detector.v
  SORREVAN_I2C_BUS_CONTROLLER_VERILOG              verilog/i2c_bus_controller.v
  SORREVAN_INITIAL_CONFIG_VERILOG                  verilog/initial_config.v
  GORRIVENT_CLOCK_DIVIDER_VERILOG                  verilog/clock_divider.v
  GORRIVENT_EDGE_DETECTOR_VERILOG                  verilog/edge_detector.v
  GORRIVENT_I2C_BUS_CONTROLLER_VERILOG             verilog/i2c_bus_controller.v
  GORRIVENT_INITIAL_CONFIG_VERILOG                 verilog/initial_config.v
  GORRIVENT_SI5340A_CLK_FRQ_SEL_GEN_VERILOG        verilog/si5340/si5340a_clk_frq_sel_gen.v
  GORRIVENT_SI5340A_CONTROLLER_VERILOG             verilog/si5340/si5340a_controller.v
  GORRIVENT_SI5340A_FREQ_PRAMETER_SELECTOR_VERILOG verilog/si5340/si5340a_freq_prameter_selector.v
  GORRIVENT_SI5340A_I2C_REG_CONTROLLER_VERILOG     verilog/si5340/si5340a_i2c_reg_controller.v
  GORRIVENT_SI5340B_CLK_FRQ_SEL_GEN_VERILOG        verilog/si5340/si5340b_clk_frq_sel_gen.v
  GORRIVENT_SI5340B_CONTROLLER_VERILOG             verilog/si5340/si5340b_controller.v
)
