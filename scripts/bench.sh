#!/usr/bin/env bash
# bench.sh FOLDER REPLAY: times the three studies on a long chart, beside mawk summing its fields.
set -euo pipefail
export LC_ALL=C

readonly ROWS=1000000 RUNS=5
examples=$(cd "$(dirname "$0")/../examples" && pwd)
replay=$2
mkdir -p "$1"
cd "$1"

# One-minute bars round the clock, on a random walk. The position changes about every third bar.
generate() {
  mawk -v rows="$1" 'BEGIN {
    srand(1); price = 4000
    print "date,time,open,high,low,close,position,entry_price,closed_profit"
    for (i = 0; i < rows; i++) {
      open = price; price += (int(rand() * 9) - 4) / 4
      if (rand() < 1 / 3) {
        closed += position * (price - entry) * 50
        position = (position + 3 + int(rand() * 4)) % 5 - 2
        entry = position ? price : 0
      }
      day = int(i / 1440); minute = i % 1440
      printf "%d-%02d-%02d,%02d:%02d,%.2f,%.2f,%.2f,%.2f,%d,%.2f,%.2f\n",
        2020 + int(day / 336), 1 + int(day / 28) % 12, 1 + day % 28, int(minute / 60), minute % 60,
        open, (open > price ? open : price) + 0.25, (open < price ? open : price) - 0.25, price,
        position, entry, closed
    }
  }'
}

# Prints the median wall time in seconds and the largest peak memory in KiB.
measure() {
  for _ in $(seq "$RUNS"); do
    rm -f demo_*.txt
    start=$EPOCHREALTIME
    /usr/bin/time --format %M --output peak "$@" >/dev/null || exit
    echo "$start $EPOCHREALTIME $(<peak)"
  done | mawk '{ print $2 - $1, $3 }' | sort -n |
    mawk '{ time[NR] = $1; if ($2 > peak) peak = $2 } END { print time[int((NR + 1) / 2)], peak }'
}

# The columns of one line: on the whole chart, then on its first quarter.
figures() {
  local whole quarter
  whole=$(measure "$@" chart.csv) && quarter=$(measure "$@" quarter.csv) || exit
  echo "$whole $quarter"
}

generate "$ROWS" >chart.csv
head -n $((ROWS / 4 + 1)) chart.csv >quarter.csv

{
  line=$(figures mawk -F, '{for(i=3;i<=9;i++)s+=$i}END{print s}')
  echo "mawk $line"
  for study in supervisor_signal supervisor_indicator drawdown_report; do
    inputs=(--inputs "$examples/$study.inputs" --point-value 50)
    [[ $study == drawdown_report ]] || inputs+=(riskparitytype=1 setrule=N)
    line=$(figures "$replay" "$study" "${inputs[@]}")
    echo "$study $line"
  done
} | mawk -v rows="$ROWS" '
  NR == 1 {
    yardstick = $2
    printf "%-21s %9s %10s %9s %7s %16s\n", rows " rows", "median s", "rows/s", "peak MiB", "x mawk", "x quarter chart"
  }
  { printf "%-21s %9.3f %10d %9.1f %7.2f %16.2f\n", $1, $2, rows / $2, $3 / 1024, $2 / yardstick, $2 / $4 }'
