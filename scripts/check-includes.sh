#!/usr/bin/env bash
# Fails where a project file includes a file of a layer above its own, or where
# project files include one another in a circle. The layers, from the bottom:
# the platform services; the data-access frame, the record classes and the
# connection; the data subsystems and the one data-access object; the
# deployment; the program, whose shell and shared pieces include no business
# area. Reads the quoted includes (from the source root or the including
# file's folder; the rest are system or generated headers); no build needed.
#
#   scripts/check-includes.sh [source root]
set -euo pipefail

root="$(cd "${1:-$(dirname "${BASH_SOURCE[0]}")/..}" && pwd)"
cd "$root"

# A file of the folder may include only project files under these prefixes;
# the longest folder that a file is under decides.
rules='
platform/         platform/
data/records/     platform/ data/ZarvExport.h data/records/
data/connection/  platform/ data/ZarvExport.h data/connection/
data/frame/       platform/ data/ZarvExport.h data/records/ data/connection/ data/frame/
data/             platform/ data/
deploy/           platform/ data/ deploy/
app/common/       platform/ data/ deploy/ app/common/
app/main/         platform/ data/ deploy/ app/common/ app/main/
app/              platform/ data/ deploy/ app/
'
# Includes let through, each a file and what it includes (none now).
allowed='
'

work="$(mktemp -d "${TMPDIR:-/tmp}/includes.XXXXXX")"
trap 'rm -rf "$work"' EXIT

folders=()
for f in platform data deploy app tests bench; do [[ -d "$f" ]] && folders+=("$f"); done
find "${folders[@]}" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.def' \) | sort >"$work/files"
# file <TAB> line <TAB> the project file it includes
{ xargs -d '\n' grep -nHE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' <"$work/files" || true; } \
  | sed -E 's/^([^:]*):([0-9]+):[^"]*"([^"]*)".*/\1\t\2\t\3/' \
  | while IFS=$'\t' read -r from line to; do
      if [[ -f "$to" ]]; then
        printf '%s\t%s\t%s\n' "$from" "$line" "$to"
      elif [[ -f "$(dirname "$from")/$to" ]]; then
        printf '%s\t%s\t%s\n' "$from" "$line" "$(realpath -m --relative-to=. "$(dirname "$from")/$to")"
      fi
    done >"$work/edges"

status=0
awk -F'\t' -v rules="$rules" -v allowed="$allowed" '
  BEGIN {
    n = split(rules, lines, "\n")
    for (i = 1; i <= n; i++) if (split(lines[i], w, " ") > 1) {
      folder[++folders] = w[1]
      for (j = 2; j in w; j++) may[w[1]] = may[w[1]] " " w[j]
    }
    n = split(allowed, lines, "\n")
    for (i = 1; i <= n; i++) if (split(lines[i], w, " ") == 2) pass[w[1] "\t" w[2]] = 1
  }
  {
    rule = ""
    for (i = 1; i <= folders; i++)
      if (index($1, folder[i]) == 1 && length(folder[i]) > length(rule)) rule = folder[i]
    if (rule == "" || ($1 "\t" $3) in pass) next
    m = split(may[rule], prefixes, " ")
    for (i = 1; i <= m; i++) if (index($3, prefixes[i]) == 1) next
    printf "%s:%s: includes %s; %s may include only%s\n", $1, $2, $3, rule, may[rule]
    bad = 1
  }
  END { exit bad }' "$work/edges" || status=1

# A circle: tsort names the files of each one.
if ! cut -f1,3 "$work/edges" | tr '\t' ' ' | tsort >/dev/null 2>"$work/loops"; then
  sed -n 's/^tsort: //p' "$work/loops" | grep -v 'input contains a loop' | sed 's/^/in a circle of includes: /'
  status=1
fi

if ((status != 0)); then
  echo "check-includes: move what the lower file needs down to its layer, or the include up" >&2
else
  echo "check-includes: no include runs up a layer and none closes a circle" \
    "($(wc -l <"$work/files") files, $(wc -l <"$work/edges") project includes)"
fi
exit "$status"
