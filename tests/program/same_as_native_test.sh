#!/usr/bin/env bash
# same_as_native_test.sh NATIVE WINDOWS: both builds of study_replay give the same bytes.
set -euo pipefail

example=$(dirname "$0")/../../scripts/run-example.sh
"$example" scratch/native "$1"
"$example" scratch/windows wine "$2"
diff --recursive scratch/native scratch/windows
