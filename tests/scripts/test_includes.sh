#!/usr/bin/env bash
# The include check (scripts/check-includes.sh) over small trees: each case is
# a few files, whether the check must fail, and what it must name.
source "$(dirname "${BASH_SOURCE[0]}")/cases.sh"

check="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/scripts/check-includes.sh"

# case <title> <fails|passes> <expected text or ""> <file:text>...
run_case() {
  local title="$1" verdict="$2" expected="$3"
  shift 3
  rm -rf "$scratch/tree" && mkdir -p "$scratch/tree"
  write_files "$scratch/tree" "$@"
  local out status=0
  out="$(bash "$check" "$scratch/tree" 2>&1)" || status=$?
  verdict "$title" "$verdict" "$expected" "$status" "$out"
}

run_case "the frame includes a subsystem" fails "data/frame/Save.cpp:2: includes data/fleet/Keys.h" \
  "data/frame/Save.cpp:#include <QString>\n#include \"data/fleet/Keys.h\"" "data/fleet/Keys.h:int k();"
run_case "the frame includes the one data-access object" fails "data/frame/Save.cpp:1: includes data/ZarvDBCall.h" \
  "data/frame/Save.cpp:#include \"data/ZarvDBCall.h\"" "data/ZarvDBCall.h:struct ZarvDBCall;"
run_case "a platform service includes the data library, by its own folder" fails \
  "platform/db/Command.cpp:1: includes data/frame/Rows.h" \
  "platform/db/Command.cpp:#include \"../../data/frame/Rows.h\"" "data/frame/Rows.h:int rows();"
run_case "the shell includes a business area" fails "app/main/Menu.cpp:1: includes app/hire/Hire.h" \
  "app/main/Menu.cpp:#include \"app/hire/Hire.h\"" "app/hire/Hire.h:int hire();"
run_case "each layer includes its own and those below" passes "" \
  "platform/db/Command.h:#include \"platform/settings/Settings.h\"" "platform/settings/Settings.h:int s();" \
  "data/frame/Frame.h:#include \"platform/db/Command.h\"\n#include \"data/records/Record.h\"" \
  "data/records/Record.h:#include \"data/ZarvExport.h\"" "data/ZarvExport.h:#define X" \
  "data/fleet/Keys.h:#include \"Rows.h\"\n#include \"data/frame/Frame.h\"" "data/fleet/Rows.h:int r();" \
  "app/hire/Hire.cpp:#include \"app/main/Shell.h\"\n#include \"data/fleet/Keys.h\"\n#include \"ZarvVersion.h\"" \
  "app/main/Shell.h:#include \"app/common/Form.h\"" "app/common/Form.h:int f();"
run_case "a circle of includes" fails "in a circle of includes: data/frame/B.h" \
  "data/frame/A.h:#include \"data/frame/B.h\"" "data/frame/B.h:#include \"data/frame/C.h\"" \
  "data/frame/C.h:#include \"data/frame/A.h\""

finish
