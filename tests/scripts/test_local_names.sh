#!/usr/bin/env bash
# The file-local name check (scripts/check-local-names.sh) over small trees:
# each case is a few sources of one target "t" (and a header), whether the
# check must fail, and the clash it must name.
source "$(dirname "${BASH_SOURCE[0]}")/cases.sh"

check="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/scripts/check-local-names.sh"

# case <title> <fails|passes> <expected clash or ""> <file:text>... ; a file
# named with a leading "+" is in the tree but not in the target's list (ALONE
# or another target's), "other/" sources form a second target "u".
run_case() {
  local title="$1" verdict="$2" expected="$3"
  shift 3
  local tree="$scratch/tree" entry file
  rm -rf "$tree" && mkdir -p "$tree/lists"
  : >"$tree/lists/t.sources"
  for entry in "$@"; do
    file="${entry%%:*}"
    local listed=1
    if [[ "$file" == +* ]]; then listed=0; file="${file#+}"; fi
    mkdir -p "$tree/$(dirname "$file")"
    printf '%b\n' "${entry#*:}" >"$tree/$file"
    if [[ "$listed" == 1 && "$file" == *.cpp ]]; then
      if [[ "$file" == other/* ]]; then echo "$file" >>"$tree/lists/u.sources"; else echo "$file" >>"$tree/lists/t.sources"; fi
    fi
  done
  local out status=0
  out="$(bash "$check" "$tree/lists" "$tree" 2>&1)" || status=$?
  verdict "$title" "$verdict" "$expected" "$status" "$out"
}

A='namespace zarv::app {\nnamespace {\n'
Z='\n}  // namespace\n}  // namespace zarv::app'

run_case "one name in two anonymous namespaces" fails "t: zarv::app::kList in a.cpp and b.cpp" \
  "a.cpp:${A}const int kList = 1;${Z}" "b.cpp:${A}const char* kList = \"x\";${Z}"
run_case "different names" passes "" \
  "a.cpp:${A}int first() { return 1; }${Z}" "b.cpp:${A}int second() { return 2; }${Z}"
run_case "the same name in other namespaces" passes "" \
  "a.cpp:namespace zarv::app { namespace { int kList; } }" "b.cpp:namespace zarv::reports { namespace { int kList; } }"
run_case "a source out of the batches (ALONE)" passes "" \
  "a.cpp:${A}int kList;${Z}" "+b.cpp:${A}int kList;${Z}"
run_case "two targets" passes "" \
  "a.cpp:${A}int kList;${Z}" "other/b.cpp:${A}int kList;${Z}"
run_case "static functions of the same types" fails "zarv::app::helper in a.cpp and b.cpp" \
  "a.cpp:namespace zarv::app { static int helper(const QString& text, int n) { return n; } }" \
  "b.cpp:namespace zarv::app { static int helper(QString s, int count = 2) { return count; } }"
run_case "overloads of other types" passes "" \
  "a.cpp:${A}Outcome refused(RentalRefusal r, const QString& m) { return {r, m}; }${Z}" \
  "b.cpp:${A}Outcome refused(SettleRefusal r, const QString& m) { return {r, m}; }${Z}"
run_case "a function and a variable" fails "zarv::app::shown in a.cpp and b.cpp" \
  "a.cpp:${A}bool shown(int n) { return n > 0; }${Z}" "b.cpp:${A}bool shown = false;${Z}"
run_case "namespace-scope constants" fails "zarv::db::kFree in a.cpp and b.cpp" \
  "a.cpp:namespace zarv::db {\nconst QString kFree = QStringLiteral(\"待租\");\n}" \
  "b.cpp:namespace zarv::db {\nconstexpr int kFree = 0;\n}"
run_case "types defined in sources" fails "zarv::test::CheckCase in a.cpp and b.cpp" \
  "a.cpp:namespace zarv::test {\nstruct CheckCase { int box; };\n}" \
  "b.cpp:namespace zarv::test {\nstruct CheckCase {\n  const char* text;\n};\n}"
run_case "an unscoped enum's enumerators" fails "zarv::app::kByPlate in a.cpp and b.cpp" \
  "a.cpp:${A}enum Criterion : int { kByPlate, kAll };${Z}" "b.cpp:${A}enum Rows { kByPlate };${Z}"
run_case "a scoped enum's enumerators" passes "" \
  "a.cpp:${A}enum class Criterion { ByPlate, All };${Z}" "b.cpp:${A}enum class Rows { ByPlate, All };${Z}"
run_case "a using-declaration against a name" fails "zarv::kShop in a.cpp and b.cpp" \
  "a.cpp:namespace zarv {\nnamespace {\nusing reservation::kShop;\n}\n}" \
  "b.cpp:namespace zarv {\nnamespace {\nconst char* const kShop = \"ID\";\n}\n}"
run_case "the same using-declaration and alias" passes "" \
  "a.cpp:${A}using report::Align;\nusing Rows = std::vector<Row>;${Z}" \
  "b.cpp:${A}using report::Align;\nusing Rows = std::vector<Row>;${Z}"
run_case "one registration tag twice" fails "ZARV_WINDOWS(prints) in a.cpp and b.cpp" \
  "a.cpp:namespace zarv::app {\nZARV_WINDOWS(prints) { windows.add(1); }\n}" \
  "b.cpp:namespace zarv::app {\nZARV_WINDOWS(prints) { windows.add(2); }\n}"
run_case "registration tags of their own" passes "" \
  "a.cpp:namespace zarv::app {\nZARV_WINDOWS(fee_prints) { windows.add(1); }\n}" \
  "b.cpp:namespace zarv::app {\nZARV_WINDOWS(fee_pages) { windows.add(2); }\n}"
run_case "a macro left defined" fails "#define ZARV_CLASS in a.cpp and b.cpp" \
  "a.cpp:#define ZARV_CLASS HireAccess\n#include \"methods.def\"" \
  "b.cpp:#define ZARV_CLASS FleetAccess\n#include \"methods.def\"" "methods.def:// rows"
run_case "a macro that an included file takes back" passes "" \
  "a.cpp:#define ZARV_CLASS HireAccess\n#include \"methods.def\"" \
  "b.cpp:#define ZARV_CLASS FleetAccess\n#include \"methods.def\"" \
  "methods.def:// rows\n#include \"end.h\"" "end.h:#undef ZARV_CLASS"
run_case "a header's name that another source includes" fails \
  "zarv::test::text in b.cpp and in checks.h, which a.cpp includes" \
  "a.cpp:#include \"checks.h\"\nnamespace zarv::test { void f() { text(nullptr, 1); } }" \
  "b.cpp:namespace zarv::test {\nnamespace {\nQLineEdit* text(QWidget* w, int n) { return nullptr; }\n}\n}" \
  "checks.h:namespace zarv::test {\ninline QLineEdit* text(QWidget* d, int n) { return nullptr; }\n}"
run_case "a header's overload of other types" passes "" \
  "a.cpp:#include \"checks.h\"\nnamespace zarv::test { void f() { text(nullptr, 1); } }" \
  "b.cpp:namespace zarv::test {\nnamespace {\nQLineEdit* text(QDialog* w, const char* name) { return nullptr; }\n}\n}" \
  "checks.h:namespace zarv::test {\ninline QLineEdit* text(QWidget* d, int n) { return nullptr; }\n}"
run_case "members and locals are no file's names" passes "" \
  "a.cpp:${A}struct Row { int count; };\nint f() { int total = 0; return total; }${Z}" \
  "b.cpp:${A}struct Sheet { int count; };\nint g() { int total = 1; return total; }${Z}"
run_case "a using-directive at namespace scope" fails "a.cpp:3: using namespace contract at namespace scope" \
  "a.cpp:namespace zarv::app {\nnamespace {\nusing namespace contract;\nint f() { return kDays; }${Z}" \
  "b.cpp:${A}int g() { return 2; }${Z}"
run_case "a using-directive at file scope" fails "a.cpp:2: using namespace zarv::bench" \
  "a.cpp:#include <vector>\nusing namespace zarv::bench;\nint f() { return kRows; }" "b.cpp:int g() { return 2; }"
run_case "a using-directive inside a function, or of a source alone" passes "" \
  "a.cpp:${A}int f() {\n  using namespace contract;\n  return kDays;\n}${Z}" "b.cpp:${A}int g() { return 2; }${Z}" \
  "+c.cpp:using namespace contract;\nint h() { return kDays; }"

finish
