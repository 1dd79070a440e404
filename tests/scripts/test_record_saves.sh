#!/usr/bin/env bash
# The record-save check (scripts/check-record-saves.sh) over small trees: each
# case is a source of app/ (beside a data layer of two writes, an add and two
# units of their own, one that stores and one that only locks), the
# table's rows, whether the check must fail, and what it must say.
source "$(dirname "${BASH_SOURCE[0]}")/cases.sh"

check="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/scripts/check-record-saves.sh"

# case <title> <fails|passes> <expected text or ""> <source> [table rows]
run_case() {
  local title="$1" verdict="$2" expected="$3" source="$4" rows="${5:-}"
  local tree="$scratch/tree"
  rm -rf "$tree" && mkdir -p "$tree/app/w" "$tree/data/s" "$tree/scripts"
  printf '%s\n' 'ZARV_WRITE(ModifyRate, void, ZARV_PROC("ModifyRate"), (QString, s, "@s", adWChar, 20))' \
    'ZARV_WRITE(ChargeUp, void, ZARV_PROC("ChargeUp"), (QString, s, "@s", adWChar, 20))' \
    'ZARV_WRITE(AddNote, void, ZARV_PROC("AddNote"), (QString, s, "@s", adWChar, 20))' \
    'ZARV_CODE(ShowRate, Collection<Rate>, (), ())' >"$tree/data/s/S.def"
  printf '%s\n' 'ZARVDLL_EXPORT void modifyRates(ZarvDBCall& call, const std::vector<FieldEdit>& edits);' \
    'ZARVDLL_EXPORT void takeRates(ZarvDBCall& call);' >"$tree/data/s/Units.h"
  printf '%b\n' "namespace zarv::app {\n${source}\n}" >"$tree/app/w/W.cpp"
  printf '%b\n' "# kind | name | reason\n${rows}" >"$tree/scripts/record-saves.table"
  local out status=0
  out="$(ZARV_RECORD_SAVES_TABLE="$tree/scripts/record-saves.table" bash "$check" "$tree" 2>&1)" || status=$?
  verdict "$title" "$verdict" "$expected" "$status" "$out"
}

LOAD='frmRate::frmRate() {\n    for (const Rate& r : call.ShowRate()) form_.load(r);\n}'
BOX='frmRate::frmRate() {\n    for (const Rate& r : call.ShowRate()) box->setText(r.text(QStringLiteral("Rate")));\n}'
PLAIN='void frmRate::save() {\n    storeWith(this, [&](ZarvDBCall& c) { c.ModifyRate(text("Text1")); });\n}'
FRESH='void frmRate::save() {\n    storeWith(this, [&](ZarvDBCall& c) { form_.writeFresh(c, stored, &ZarvDBCall::ModifyRate, "Text1"); });\n}'

run_case "a window that loads and writes back what it loaded" fails \
  "frmRate (app/w/W.cpp:3) loads a record and saves outside the fresh save" "${LOAD}\n${PLAIN}"
run_case "the same write named" fails "frmRate (app/w/W.cpp:6) writes ModifyRate outside the fresh save" "${LOAD}\n${PLAIN}"
run_case "a box set from a record's property" fails "frmRate (app/w/W.cpp:3) loads a record" "${BOX}\n${PLAIN}"
run_case "the save through the kit" passes "" "${LOAD}\n${FRESH}"
run_case "a save through writeFreshWith in a helper of the window" passes "" \
  "${LOAD}\nvoid frmRate::save() {\n    form_.writeFreshWith(c, stored, [&] { c.ModifyRate(form_.written(\"Text1\")); }, \"Text1\");\n}"
run_case "a write other than a change, from a loading window" fails "frmRate (app/w/W.cpp:3) loads a record" \
  "${LOAD}\nvoid frmRate::save() { c.ChargeUp(text(\"Text1\")); }"
run_case "a loading window that only adds" passes "" "${LOAD}\nvoid frmRate::save() { c.AddNote(text(\"Text1\")); }"
run_case "a change written by a command that opens the window" fails \
  "DlgRate (app/w/W.cpp:5) writes ModifyRate outside the fresh save" \
  "void modifyRate(Host& h) {\n    DlgRate dialog(h);\n    ZarvDBCall call;\n    call.ModifyRate(dialog.rate());\n}"
run_case "a unit of the data layer that changes the record" fails "frmRate (app/w/W.cpp:5) writes modifyRates outside" \
  "${LOAD}\nvoid frmRate::save() { modifyRates(c, edits); }"
run_case "that unit run by reloadingOnStale" passes "" \
  "${LOAD}\nvoid frmRate::save() { form_.reloadingOnStale([&] { zarv::modifyRates(c, edits); }); }"
run_case "a unit that only locks" passes "" "${LOAD}\nvoid frmRate::save() { takeRates(c); }"
run_case "a window excepted with its reason" passes "" "${LOAD}\n${PLAIN}" \
  "exception | frmRate | a reason\nexception | frmRate ModifyRate | a reason"
run_case "a save through a listed merging unit" passes "" "${LOAD}\nvoid frmRate::save() { mergeRate(c, edits); c.ChargeUp(x); }" \
  "merge | mergeRate | reads the rate again under its row"
run_case "an exception that names nothing" fails "the exception “frmOther” names nothing" "${LOAD}\n${FRESH}" \
  "exception | frmOther | a reason"
run_case "a row without its reason" fails "a row is" "${LOAD}\n${FRESH}" "exception | frmRate"
run_case "a comment's words are no code" passes "" \
  "${LOAD}\n${FRESH}\nvoid frmRate::other() {\n    // c.ModifyRate(x) was the old save\n}"

finish
