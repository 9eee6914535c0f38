#!/usr/bin/env bash
# lint.sh BUILD: checks the layout of every source, and runs the checks of .clang-tidy.
set -euo pipefail

folders=(runtime functions supervisor standin tests)
find "${folders[@]}" \( -name '*.h' -o -name '*.cpp' \) -print0 |
  xargs -0 clang-format --dry-run --Werror
find "${folders[@]}" -name '*.cpp' -print0 |
  xargs -0 -n 1 -P "$(nproc)" clang-tidy --quiet -p "$1" 2>&1 |
  sed '/warnings\? generated\.$/d'
echo "Lint is clean."
