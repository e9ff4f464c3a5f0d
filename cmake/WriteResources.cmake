# Script mode: writes ${OUT}, a C++ file holding every file under ${RESDIR}.
# A resource is named after its file's stem in upper case
# (GALLOWYN_400_BITMAP.svg -> GALLOWYN_400_BITMAP), except two kinds that take
# a suffix so as not to clash with a picture of the same stem: a Verilog file
# foo.v is FOO_VERILOG, a panel picture's outline file
# GALLOWYN_PANEL_BITMAP.outlines is GALLOWYN_PANEL_BITMAP_OUTLINES.
# .md, .txt, .py and .sh files are not embedded.
file(GLOB_RECURSE files "${RESDIR}/*")
list(SORT files)
set(body "// Generated at build time from resources/. Do not edit.\n#include \"platform/Resources.h\"\n\nnamespace {\n")
set(table "")
set(i 0)
foreach(f ${files})
  get_filename_component(stem "${f}" NAME_WE)
  get_filename_component(ext "${f}" LAST_EXT)
  string(TOUPPER "${stem}" name)
  string(TOLOWER "${ext}" ext)
  if(ext STREQUAL ".v")
    set(name "${name}_VERILOG")
  elseif(ext STREQUAL ".outlines")
    set(name "${name}_OUTLINES")
  elseif(ext STREQUAL ".md" OR ext STREQUAL ".txt" OR ext STREQUAL ".py" OR ext STREQUAL ".sh")
    continue()
  endif()
  file(READ "${f}" hex HEX)
  string(LENGTH "${hex}" hexlen)
  math(EXPR size "${hexlen} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," hex "${hex}")
  string(APPEND body "const unsigned char r${i}[] = {${hex}0};\n")
  string(APPEND table "  {\"${name}\", r${i}, ${size}},\n")
  math(EXPR i "${i} + 1")
endforeach()
string(APPEND body "}\n\nnamespace platform {\nconst EmbeddedResource kEmbeddedResources[] = {\n${table}  {nullptr, nullptr, 0}\n};\n}\n")
file(WRITE "${OUT}.tmp" "${body}")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
