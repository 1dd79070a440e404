#!/usr/bin/env bash
# The check that batched sources compile alone (scripts/check-alone.py) over
# small trees: the sources of one target "t", batched together, with a build
# folder that names their batch's command.
source "$(dirname "${BASH_SOURCE[0]}")/cases.sh"

check="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/scripts/check-alone.py"

# case <title> <fails|passes> <expected text or ""> <file:text>... ; every
# .cpp is a source of t, in the order given.
run_case() {
  local title="$1" verdict="$2" expected="$3"
  shift 3
  local tree="$scratch/tree" entry
  rm -rf "$tree" && mkdir -p "$tree/build/unity"
  write_files "$tree" "$@"
  : >"$tree/build/unity/t.sources"
  for entry in "$@"; do
    [[ "${entry%%:*}" == *.cpp ]] && echo "${entry%%:*}" >>"$tree/build/unity/t.sources"
  done
  sed 's/.*/#include "&"/' "$tree/build/unity/t.sources" >"$tree/build/t_batch_0.cpp"
  printf '[\n{\n  "directory": "%s",\n  "command": "g++ -std=gnu++20 -I%s -o t.o -c %s",\n  "file": "%s"\n}\n]\n' \
    "$tree/build" "$tree" "$tree/build/t_batch_0.cpp" "$tree/build/t_batch_0.cpp" >"$tree/build/compile_commands.json"
  local out status=0
  out="$(python3 "$check" "$tree/build" "$tree" 2>&1)" || status=$?
  verdict "$title" "$verdict" "$expected" "$status" "$out"
}

H='data/frame/Moment.h:#pragma once\nnamespace zarv {\ninline int momentText(int v) { return v; }\n}'
run_case "a source that leans on its neighbour's header" fails "b.cpp does not compile alone (it may lean on momentText" \
  "$H" "a.cpp:#include \"data/frame/Moment.h\"\nint a() { return zarv::momentText(1); }" \
  "b.cpp:int b() { return zarv::momentText(2); }"
run_case "a source that leans on its neighbour's system header" fails "b.cpp does not compile alone (it may lean on optional)" \
  "a.cpp:#include <optional>\nstd::optional<int> a() { return 1; }" "b.cpp:std::optional<int> b() { return 2; }"
run_case "each source includes what it uses" passes "" \
  "$H" "a.cpp:#include \"data/frame/Moment.h\"\nint a() { return zarv::momentText(1); }" \
  "b.cpp:#include <optional>\n#include \"data/frame/Moment.h\"\n// momentText\nstd::optional<int> b() { return zarv::momentText(2); }"
run_case "a name of its own, or of a member" passes "" \
  "$H" "a.cpp:#include \"data/frame/Moment.h\"\nint a() { return zarv::momentText(1); }" \
  "b.cpp:struct Row { int momentText; };\nint b(Row r) { return r.momentText; }"

finish
