#!/usr/bin/env bash
# Installs the build into a scratch prefix, or unpacks the Debian package,
# and starts what it holds on a fresh HOME: zarvdb makes and reads the
# embedded database, Zarv opens its login window offscreen and reads the
# lookup files from the prefix; neither says more than it was asked. The
# programs' library stays in a folder of its own, and the package runs no
# ldconfig.
#   check-install.sh BUILD_DIR
#   check-install.sh --package FILE.deb
#   check-install.sh --installed PREFIX    (e.g. /usr after apt install of the package)
# Exits 77 (skipped) when the build has no lookup files, unless
# ZARV_LOOKUP_REQUIRED is set.
set -euo pipefail

fail() { printf 'check-install: %s\n' "$*" >&2; exit 1; }

scratch="$(realpath "$(mktemp -d)")"
trap 'rm -rf "$scratch"' EXIT

if [[ "${1:-}" == "--installed" ]]; then
  prefix="$(realpath "${2:?prefix}")"
elif [[ "${1:-}" == "--package" ]]; then
  [[ -f "${2:-}" ]] || fail "no package given"
  dpkg-deb -x "$2" "$scratch/root"
  dpkg-deb -e "$2" "$scratch/control"
  ! grep -rl ldconfig "$scratch/control" || fail "the package's control files run ldconfig"
  prefix="$scratch/root/usr"
else
  build="$(cd "${1:?build folder}" && pwd)"
  for f in mobile-blocks.db id-areas.db; do
    if [[ ! -f "$build/share/zarv/lookup/$f" ]]; then
      [[ -n "${ZARV_LOOKUP_REQUIRED:-}" ]] && fail "the set-up made no $f in $build/share/zarv/lookup"
      echo "no lookup files in $build/share/zarv/lookup: scripts/setup.sh makes them"
      exit 77
    fi
  done
  prefix="$scratch/prefix"
  cmake --install "$build" --prefix "$prefix" --strip >"$scratch/install.log" || { cat "$scratch/install.log"; fail "cmake --install failed"; }
fi

for f in bin/Zarv bin/zarvdb lib/zarv/lib/libZarvDll.so share/zarv/lookup/mobile-blocks.db share/zarv/lookup/id-areas.db \
  share/applications/zarv.desktop share/icons/hicolor/scalable/apps/zarv.svg; do
  [[ -f "$prefix/$f" ]] || fail "$f is not installed"
done
for f in "$prefix"/share/zarv/lookup/*.db; do
  [[ -z "$(find "$f" -perm /222)" ]] || fail "$f is writable"
done
desktop-file-validate "$prefix/share/applications/zarv.desktop" || fail "the desktop entry does not validate"

# No library in lib/ itself: the programs find theirs in lib/zarv/lib through their
# run path, not the build's.
shared="$(find "$prefix/lib" -maxdepth 1 -name '*.so*' 2>/dev/null)"
[[ -z "$shared" ]] || fail "libraries in $prefix/lib itself: $shared"
for p in Zarv zarvdb; do
  lib="$(ldd "$prefix/bin/$p" | awk '$1 == "libZarvDll.so" { print $3 }')"
  [[ -n "$lib" && "$(realpath "$lib")" == "$prefix/lib/zarv/lib/libZarvDll.so" ]] || fail "$p loads libZarvDll.so from '${lib}', not $prefix/lib/zarv/lib"
done

# A fresh HOME and nothing of the caller's environment.
home="$scratch/home"
mkdir -p "$home"
run() { env -i PATH=/usr/bin:/bin HOME="$home" LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen timeout 120 "$@"; }

# No database yet: zarvdb says how to make one.
if said="$(run "$prefix/bin/zarvdb" version 2>&1)"; then fail "zarvdb version on a fresh HOME said '$said'"; fi
grep -q 'zarvdb init' <<<"$said" || fail "zarvdb version on a fresh HOME said '$said'"
run "$prefix/bin/zarvdb" init >"$scratch/init.log" 2>&1 || fail "zarvdb init failed"
# One line, naming the database it made.
[[ "$(wc -l <"$scratch/init.log")" -eq 1 ]] && grep -qF "$home/" "$scratch/init.log" \
  || fail "zarvdb init said: $(cat "$scratch/init.log")"
version="$(run "$prefix/bin/zarvdb" version 2>>"$scratch/init.log")" || fail "zarvdb version failed after init"
read -r stored current <<<"$version"
[[ "$current" -gt 0 && "$stored" == "$current" ]] || fail "zarvdb init left version '$version'"

status=0
out="$(run "$prefix/bin/Zarv" --check-start 2>"$scratch/zarv.err")" || status=$?
printf '%s\n' "$out"
((status == 0)) || { cat "$scratch/zarv.err" >&2; fail "Zarv --check-start ended with $status"; }
grep -qx '登录窗口：用户登录' <<<"$out" || fail "Zarv showed no login window"
# Nothing of the program's own on the side (the offscreen platform's notes aside).
noise="$(grep -v -e '^QStandardPaths: ' -e 'propagateSizeHints' "$scratch/zarv.err" || true)"
[[ -z "$noise" ]] || fail "Zarv --check-start also said: $noise"
for f in mobile-blocks.db id-areas.db; do
  grep -qF "：$prefix/share/zarv/lookup/$f（" <<<"$out" || fail "Zarv did not read $f from $prefix/share/zarv/lookup"
done
echo "installed in $prefix: Zarv and zarvdb start on a fresh HOME"
