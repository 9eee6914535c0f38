#!/usr/bin/env bash
# program_test.sh BIN OTHER_VERSION [EMULATOR]: study_replay as a user meets it. The exit statuses
# and messages expected are the same on every system.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
otherversion=$2
suffix=.${otherversion##*.}
work=$PWD/scratch/program

rm -rf "$work"
mkdir -p "$work"
cp -R "$1" "$work/bin"
replay=("${@:3}" "$work"/bin/study_replay*)

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# expect STATUS MESSAGE STUDY [WORD...]: a run of the example that must fail.
expect() {
  local status=0
  "${replay[@]}" "$3" chart.csv --inputs "$3.inputs" "${@:4}" >"${output:-stdout}" 2>stderr || status=$?
  [[ $status == "$1" && $(<stderr) == study_replay:\ $2 ]] || fail "${*:3}: status $status, $(<stderr)"
  [[ ! -s stdout ]] || fail "${*:3}: printed $(<stdout)"
}

# The README shows what the example really gives.
"$root/scripts/run-example.sh" "$work/example" "${replay[@]}" | grep -v -e '):$' -e '^$' >"$work/shown"
! grep -vxFf "$root/README.md" "$work/shown" || fail "the README lacks the lines above"
cd "$work/example"
rm demo_*.txt

"${replay[@]}" --help >help
grep -q '^Usage: study_replay' help || fail "--help"

expect 2 'input fixedrisk: "2%" is not a finite number' supervisor_signal fixedrisk=2%
expect 1 'rule file ./QXSetRule/other.txt: cannot be read: No such file or directory' \
  supervisor_indicator strategyname=other
expect 1 'status file nowhere/demo_signal.txt: cannot be written: No such file or directory' \
  supervisor_signal strategydisk=nowhere
output=/dev/full expect 1 'standard output: cannot be written: *' drawdown_report

# Names outside ASCII reach the same files, from an inputs file and from the command line alike.
mkdir -p données/QXSetRule
cp chart.csv 行情.csv
printf '%s\n' strategydisk=données strategyname=stratégie | cat supervisor_indicator.inputs - >réglages
for name in stratégie 策略; do printf '%s\n' 1 2 3 4 >"données/QXSetRule/$name.txt"; done
"${replay[@]}" supervisor_indicator 行情.csv --inputs réglages
"${replay[@]}" supervisor_indicator 行情.csv --inputs réglages strategyname=策略
for name in stratégie 策略; do
  grep -q "^行情,$name,examples,1.00,2.00,3.00,4.00," "données/$name.txt" || fail "no record of $name"
done

# A record that does not fit leaves no piece of itself behind. Wine cannot start under such a limit.
if [[ $suffix == .so ]]; then
  printf '%1000s\n' '' >full.txt
  (ulimit -f 1 && expect 1 'status file ./full.txt: cannot be written: *' supervisor_signal strategyname=full)
  [[ $(wc -c <full.txt) == 1001 ]] || fail "half a record was left"
fi

# A library that is not beside the program is missing, wherever else it may lie.
for library in StudyRunner supervisor_signal f__expectancy qxoutput64 elcollections_x64; do
  mv "../bin/$library$suffix" .
  LD_LIBRARY_PATH=$PWD expect 1 "library *$library$suffix: cannot be loaded: *" supervisor_signal
  mv "$library$suffix" ../bin
done

cp "$otherversion" "../bin/f__kellyfraction$suffix"
expect 1 "library *f__kellyfraction$suffix: has version 293, not 294" supervisor_indicator

[[ -z $(find . -name 'demo_*.txt' -not -path './QXSetRule/*' -o -name other.txt) ]] ||
  fail "a failed run wrote a record"
