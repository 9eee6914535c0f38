#!/usr/bin/env bash
# with-wine.sh COMMAND...: runs the command with a Wine of the project's own, started only once.
set -euo pipefail

WINEPREFIX="$(cd "$(dirname "$0")/.." && pwd)/build/wine"
export WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe='
export LC_ALL=C.UTF-8 # Wine reads file names and words in the locale's encoding.
mkdir -p "$WINEPREFIX"

# Wine's services inherit the streams of whatever starts them, and would keep a test's pipe open.
trap 'wineserver --kill || true' EXIT
{
  wineserver --kill || true
  wineserver --wait
  wineserver --persistent
  wine wineboot --init
} </dev/null >"$WINEPREFIX.log" 2>&1 || {
  cat "$WINEPREFIX.log" >&2
  exit 1
}
"$@"
