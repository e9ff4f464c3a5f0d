# Compiles a testbench with Icarus Verilog and runs it; fails unless the
# run exits with 0, prints "PASS:" and prints no "FAIL".
# -D IVERILOG, VVP, OUT, SOURCES and DEFINES (lists separated by "|").
string(REPLACE "|" ";" sources "${SOURCES}")
string(REPLACE "|" ";" defines "${DEFINES}")
set(define_args)
foreach(d ${defines})
  list(APPEND define_args "-D${d}")
endforeach()
execute_process(COMMAND ${IVERILOG} -g2001 -Wall -Wno-portbind ${define_args} -o ${OUT} ${sources}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "iverilog failed (${rc}):\n${out}")
endif()
if(out)
  message(FATAL_ERROR "iverilog warnings:\n${out}")
endif()
execute_process(COMMAND ${VVP} -n ${OUT} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
if(NOT rc EQUAL 0 OR NOT out MATCHES "PASS:" OR out MATCHES "FAIL")
  message(FATAL_ERROR "simulation failed (${rc})")
endif()
