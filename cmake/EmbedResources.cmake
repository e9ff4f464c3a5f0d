# Compiles every file under resources/ into the program as a named byte array.
# The names follow cmake/WriteResources.cmake (foo.v -> FOO_VERILOG,
# X.outlines -> X_OUTLINES, X.svg -> X, and the further names of
# cmake/ResourceAliases.cmake). Sets `outvar` to the generated
# source, which the platform library compiles.
function(quorrel_embed_resources outvar resdir)
  file(GLOB_RECURSE res_files CONFIGURE_DEPENDS "${resdir}/*")
  list(SORT res_files)
  set(out "${CMAKE_BINARY_DIR}/generated/EmbeddedResources.cpp")
  add_custom_command(
    OUTPUT "${out}"
    COMMAND ${CMAKE_COMMAND} -DRESDIR=${resdir} -DOUT=${out}
            -P "${PROJECT_SOURCE_DIR}/cmake/WriteResources.cmake"
    DEPENDS ${res_files} "${PROJECT_SOURCE_DIR}/cmake/WriteResources.cmake"
            "${PROJECT_SOURCE_DIR}/cmake/ResourceAliases.cmake"
    COMMENT "Embedding resources")
  set(${outvar} "${out}" PARENT_SCOPE)
endfunction()
