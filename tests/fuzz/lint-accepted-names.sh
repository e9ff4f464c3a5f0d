#!/usr/bin/env bash
# Generates the project of each settings file that the names fuzz target
# kept (QUORREL_FUZZ_ACCEPTED), with quorrel-gen, and lints its top-level
# Verilog with verilator, as the golden tests do. The files are named
# "<board id>-<project name>-<hash>.cfg".
#
#   lint-accepted-names.sh QUORREL_GEN FOLDER
set -uo pipefail
gen=$1
folder=$2
shopt -s nullglob
files=("$folder"/*.cfg)
if [ ${#files[@]} -eq 0 ]; then
  echo "no accepted names in $folder" >&2
  exit 1
fi
# In memory where there is one: each Generate syncs the files it writes,
# which the lint checks nothing of. A project is removed once it passes.
work=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
for cfg in "${files[@]}"; do
  base=$(basename "$cfg" .cfg)
  board=${base%%-*}
  rest=${base#*-}
  name=${rest%-*}
  out="$work/$base"
  mkdir -p "$out"
  if ! "$gen" --board "$board" --cfg "$cfg" "$out/$name.qpf" > "$out/boxes.txt"; then
    echo "FAIL $base: Generate refused it"; cat "$out/boxes.txt"; failed=$((failed + 1)); continue
  fi
  extra=()
  # The exported controllers sit beside the top level or in a folder of
  # their own; an instance may leave an output it does not use out.
  for v in "$out"/*.v "$out"/*/*.v; do [ "$v" != "$out/$name.v" ] && extra+=("$v"); done
  # A project may be named like a function argument or local of a
  # controller (a Malvoro project "m"): the local only hides the module name
  # inside that function, which is legal and changes nothing, so that
  # warning is left out here.
  lint=(verilator --lint-only -Wall -Wno-UNUSEDSIGNAL -Wno-UNDRIVEN -Wno-DECLFILENAME -Wno-PINCONNECTEMPTY
        -Wno-PINMISSING -Wno-SYNCASYNCNET -Wno-VARHIDDEN)
  if ! "${lint[@]}" --top-module "$name" "$out/$name.v" "${extra[@]}" > "$out/lint.txt" 2>&1; then
    # Two top levels that are legal Verilog stop verilator itself: a long
    # name with runs of underscores, which it shortens internally and then
    # cannot find as --top-module, and a project named like one of its own
    # ports (a Gallowyn project "BUTTON"), which its C++ output cannot hold
    # (module and port names are apart in Verilog; iverilog elaborates it
    # as it stands). Such a top level is linted again under a plain module
    # name, once its declaration line is seen to carry the name. The
    # generated files end their lines with CR LF.
    decl="module $name("$'\r'
    if grep -q -e "was not found in design" -e "Variable has same name as instance" "$out/lint.txt" &&
       grep -qxF "$decl" "$out/$name.v" &&
       iverilog -t null -s "$name" "$out/$name.v" "${extra[@]}" > "$out/iverilog.txt" 2>&1; then
      awk -v decl="$decl" '$0 == decl { print "module lint_top(\r"; next } { print }' \
        "$out/$name.v" > "$out/lint_top.v"
      if "${lint[@]}" --top-module lint_top "$out/lint_top.v" "${extra[@]}" > "$out/lint.txt" 2>&1; then
        rm -rf "$out"; continue
      fi
    fi
    echo "FAIL $base: verilator"; cat "$out/lint.txt"
    [ -f "$out/iverilog.txt" ] && cat "$out/iverilog.txt"
    failed=$((failed + 1)); continue
  fi
  rm -rf "$out"
done
echo "${#files[@]} accepted names linted, $failed failed"
[ "$failed" -eq 0 ]
