#!/usr/bin/env bash
# run-example.sh FOLDER REPLAY...: replays the example through the three chart studies in a fresh
# copy of examples/ at FOLDER. REPLAY is the command that runs study_replay from there.
set -euo pipefail

folder=$1
shift
replay=("$@")

rm -rf "$folder"
mkdir -p "$(dirname "$folder")"
cp -R "$(dirname "$0")/../examples" "$folder"
cd "$folder"

run() { "${replay[@]}" "$1" chart.csv --inputs "$1.inputs" --point-value 50 --symbol DEMO; }
run drawdown_report >report.txt
run supervisor_signal
run supervisor_indicator

show() {
  echo "$1 ($folder/$3):"
  tail -n "$2" "$3"
  echo
}
show "drawdown_report, last lines" 4 report.txt
show "supervisor_signal, latest record" 1 demo_signal.txt
show "supervisor_indicator, latest record" 1 demo_indicator.txt
