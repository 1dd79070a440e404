#!/usr/bin/env bash
# Fails when a window saves a record it loaded outside the rule of
# docs/rules.md ("a window that saves a record it loaded"): its save must go
# through the form kit's fresh save (writeFresh, writeFreshWith,
# reloadingOnStale, app/common/Form.h) or a data-layer unit that merges (the
# `merge` rows of scripts/record-saves.table). Reads app/ with Universal Ctags
# for the extent of each function and names, by the class the function
# belongs to (or the windows a free function opens):
#   - a window that loads a record (form_.load, or a box set from a record's
#     property) and calls a write of the data layer, with no fresh save in any
#     of its functions;
#   - a function that calls a write changing a stored record (Modify…,
#     Update…, …UpDate, …Mo) with no fresh save in it.
# A window or a write that stands outside the rule on purpose is an
# `exception` row of the table, with its reason; a row that no longer names
# anything the check finds fails too, so the table stays true.
#
#   scripts/check-record-saves.sh [source root]
set -euo pipefail

root="$(cd "${1:-$(dirname "${BASH_SOURCE[0]}")/..}" && pwd)"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
table="${ZARV_RECORD_SAVES_TABLE:-$root/scripts/record-saves.table}"

ctags="$(command -v ctags-universal || command -v ctags || true)"
if [[ -z "$ctags" ]] || ! "$ctags" --version 2>/dev/null | grep -q 'Universal Ctags'; then
  echo "check-record-saves: Universal Ctags (universal-ctags) is needed" >&2
  exit 2
fi
[[ -f "$table" ]] || { echo "check-record-saves: no table $table" >&2; exit 2; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The data layer's writes, one a line: the name, whether it changes a stored
# record and whether it is a unit of its own (a free function) rather than a
# method of the data-access object.
grep -ohrE 'ZARV_(WRITE|CODE)\([A-Za-z0-9_]+' "$root/data" --include='*.def' |
  awk -F'(' '{
    kind = $1; name = $2
    if (kind == "ZARV_CODE" && name !~ /^(Add|Modify|Update|Delete|Remove)/) next
    changes = (name ~ /^(Modify|Update|Up[A-Z])/ || name ~ /(Update|UpDate|Mo1?)$/) ? 1 : 0
    print name "\t" changes "\t0"
  }' | sort -u >"$work/writes"
# The data layer's units of their own (data/*/*.h, a call taking the data-access
# object first) that store: adds, deletes, changes, completions, settlements.
{ grep -ohrE 'ZARVDLL_EXPORT [^(;]*[ *&][a-z][A-Za-z0-9_]*\((ZarvDBCall|Frame)&' "$root/data" --include='*.h' || true; } |
  sed -E 's/.*[ *&]([a-z][A-Za-z0-9_]*)\((ZarvDBCall|Frame)&$/\1/' |
  awk '/^(add|delete|remove|modify|correct|extend|complete|settle|pay|convert|commit)[A-Z]/ {
    print $0 "\t" (/^(modify|correct)/ ? 1 : 0) "\t1"
  }' | sort -u >>"$work/writes"

# Every function of app/ outside a function (lambdas are inside their function's lines).
(cd "$root" && find app -name '*.cpp' -o -name '*.h' | sort |
  "$ctags" -L - --languages=C++ --kinds-C++=f --fields=+neZ -x \
    --_xformat='%F	%n	%{end}	%{scopeKind}	%{scope}	%N') |
  awk -F'\t' '$4 != "function" && $3 != ""' >"$work/functions"

(cd "$root" && awk -F'\t' -f "$here/record-saves.awk" "$work/writes" "$table" "$work/functions")
