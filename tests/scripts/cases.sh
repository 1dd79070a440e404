# The frame of the tree checks' case tests (sourced): a scratch folder, the
# count of cases, the verdict of one and the closing line.
set -euo pipefail

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
passed=0
failed=0

# Writes each <file:text> into <tree>, the text read with printf's escapes.
write_files() {
  local tree="$1" entry file
  shift
  for entry in "$@"; do
    file="${entry%%:*}"
    mkdir -p "$tree/$(dirname "$file")"
    printf '%b\n' "${entry#*:}" >"$tree/$file"
  done
}

# verdict <title> <fails|passes> <expected text or ""> <exit status> <output>:
# a failing case must exit 1, a passing one 0; the output holds the text.
verdict() {
  local title="$1" expected_verdict="$2" expected="$3" status="$4" out="$5" ok=1
  if [[ "$expected_verdict" == fails ]]; then
    [[ "$status" == 1 ]] || ok=0
  else
    [[ "$status" == 0 ]] || ok=0
  fi
  [[ -z "$expected" || "$out" == *"$expected"* ]] || ok=0
  if [[ "$ok" == 1 ]]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    printf 'FAILED: %s (expected it %s, exit %s)\n%s\n' "$title" "$expected_verdict" "$status" "$out"
  fi
}

finish() {
  echo "$passed passed, $failed failed"
  ((failed == 0))
}
