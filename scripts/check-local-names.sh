#!/usr/bin/env bash
# Fails when two sources of one target share a file-local name: the unity
# batches (cmake/ZarvUnity.cmake) compile a target's sources together, so such
# a pair breaks the build, or quietly changes what a call means, as soon as a
# new source shifts them into one batch. Reads the lists the configure writes,
# <build>/unity/<target>.sources (the batched sources of each target, not its
# ALONE ones), and the sources and the project headers they include with
# Universal Ctags.
#
# File-local, at namespace scope: what an anonymous namespace declares (a
# using-declaration too), a static function or variable, a const or constexpr
# variable, a class, struct, union, enum (with the enumerators of an unscoped
# one) or type alias defined in a source, an inline function or function
# template, a macro the source defines and does not #undef (itself or in a
# file it includes), and a macro invocation in a declaration's place
# (ZARV_WINDOWS(tag), TEST_F(Fixture, Name)) by its arguments. Such a name
# clashes with another source's of the target, and with a name a project
# header declares that another source includes and this one does not.
# Functions clash by name and parameter types (const, references and parameter
# names left aside), so overloads pass; using-declarations and aliases of the
# same thing pass; anything else clashes by name.
#
# A using-directive (`using namespace x;`) at namespace scope of a source that
# shares its list with another fails too, whatever the names: it reaches every
# later source of its batch. Inside a function it ends with the function.
#
#   scripts/check-local-names.sh build/unity [source root]
set -euo pipefail

lists="${1:?usage: check-local-names.sh <build>/unity [source root]}"
lists="$(cd "$lists" && pwd)"
root="$(cd "${2:-$(dirname "${BASH_SOURCE[0]}")/..}" && pwd)"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

ctags="$(command -v ctags-universal || command -v ctags || true)"
if [[ -z "$ctags" ]] || ! "$ctags" --version 2>/dev/null | grep -q 'Universal Ctags'; then
  echo "check-local-names: Universal Ctags (universal-ctags) is needed" >&2
  exit 2
fi
shopt -s nullglob
manifests=("$lists"/*.sources)
if ((${#manifests[@]} == 0)); then
  echo "check-local-names: no source lists in $lists (configure the build first)" >&2
  exit 2
fi

work="$(mktemp -d "${TMPDIR:-/tmp}/local-names.XXXXXX")"
trap 'rm -rf "$work"' EXIT
cd "$root"
cat "${manifests[@]}" | sed '/^$/d' | sort -u >"$work/sources"

# The project files the sources reach by quoted includes (from the source root
# or the including file's folder), and the include edges between them.
cp "$work/sources" "$work/reached"
cp "$work/sources" "$work/todo"
: >"$work/includes"
while [[ -s "$work/todo" ]]; do
  { xargs -d '\n' grep -HE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' <"$work/todo" || true; } \
    | sed -E 's/^([^:]*):[^"]*"([^"]*)".*/\1\t\2/' \
    | while IFS=$'\t' read -r from to; do
        if [[ -f "$to" ]]; then
          printf '%s\t%s\n' "$from" "$to"
        elif [[ -f "$(dirname "$from")/$to" ]]; then
          printf '%s\t%s\n' "$from" "$(realpath -m --relative-to=. "$(dirname "$from")/$to")"
        fi
      done >"$work/found"
  cat "$work/found" >>"$work/includes"
  cut -f2 "$work/found" | sort -u | comm -23 - "$work/reached" >"$work/todo"
  sort -u "$work/reached" "$work/todo" -o "$work/reached"
done
comm -23 "$work/reached" "$work/sources" >"$work/headers"

"$ctags" -x --language-force=C++ --kinds-c++=+pxN-m '--fields-c++=+{properties}+{template}+{specialization}' \
  --_xformat='%F	%N	%K	%s	%p	%{C++.properties}	%{C++.template}	%{C++.specialization}	%S	%t	%C' \
  -L "$work/reached" -f - >"$work/tags"
{ xargs -d '\n' grep -HE '^[[:space:]]*#[[:space:]]*undef[[:space:]]+[A-Za-z_]' <"$work/reached" || true; } \
  | sed -E 's/^([^:]*):[[:space:]]*#[[:space:]]*undef[[:space:]]+([A-Za-z_][A-Za-z0-9_]*).*/\1\t\2/' \
  >"$work/undefs"

# Each source with every file it reaches.
awk -F'\t' -v OFS='\t' '
  FILENAME == ARGV[1] { inc[$1] = inc[$1] " " $2; next }
  { delete done; walk($1, $1) }
  function walk(source, f,    m, i, parts) {
    if (f in done) return
    done[f] = 1
    if (f != source) print source, f
    m = split(inc[f], parts, " "); for (i = 1; i <= m; i++) walk(source, parts[i])
  }' "$work/includes" "$work/sources" | sort -u >"$work/reach"

awk -f "$here/local-names.awk" "$work/sources" "$work/reach" "$work/undefs" "$work/tags" | sort -u >"$work/names"

status=0
directives=0
# The sources that join a batch: those of a list of two or more.
for m in "${manifests[@]}"; do
  if (($(sed '/^$/d' "$m" | wc -l) > 1)); then sed '/^$/d' "$m"; fi
done | sort -u >"$work/batched"
if [[ -s "$work/batched" ]]; then
  "$ctags" -x --language-force=C++ --kinds-c++=U --_xformat='%F	%n	%N	%{scopeKind}' -L "$work/batched" -f - \
    2>/dev/null | awk -F'\t' '$4 == "" || $4 == "namespace"' >"$work/directives"
  if [[ -s "$work/directives" ]]; then
    awk -F'\t' '{ printf "%s:%s: using namespace %s at namespace scope reaches the later sources of its batch\n", $1, $2, $3 }' \
      "$work/directives"
    echo "check-local-names: qualify the names, or put the directive inside the functions that use them" >&2
    directives=1
  fi
fi
for m in "${manifests[@]}"; do
  target="$(basename "$m" .sources)"
  if ! awk -F'\t' -v target="$target" -f "$here/local-clashes.awk" "$m" "$work/reach" "$work/names"; then
    status=1
  fi
done
if ((status != 0)); then
  echo "check-local-names: rename one of each pair, or name the source in its target's ALONE" >&2
elif ((directives != 0)); then
  status=1
else
  echo "check-local-names: no file-local name is shared within a target and no using-directive reaches a batch" \
    "(${#manifests[@]} targets, $(wc -l <"$work/sources") sources, $(wc -l <"$work/headers") headers)"
fi
exit "$status"
