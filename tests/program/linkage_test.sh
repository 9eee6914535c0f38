#!/usr/bin/env bash
# linkage_test.sh BIN SUFFIX OBJDUMP: what the study libraries export and import.
set -euo pipefail
export LC_ALL=C
cd "$1"
suffix=$2
objdump=$3

if [[ $suffix == .dll ]]; then
  exports() { "$objdump" -p "$1" | sed -n '/Ordinal\/Name Pointer/,/^$/s/.*\[ *[0-9]*\] //p'; }
  imports() { "$objdump" -p "$1" | awk '/DLL Name:/ { print $3 } $3 ~ /^_EL_/ { print $3 }'; }
  # What the compiler's own start-up and unwinding code needs.
  allowed='^(KERNEL32|msvcrt|StudyRunner)\.dll$'
else
  exports() { nm --dynamic --defined-only --just-symbols "$1"; }
  imports() { nm --dynamic --undefined-only --just-symbols --without-symbol-versions "$1"; }
  # Unwinding, type information, string primitives and the sanitizers: no memory, no system calls.
  allowed='^(_Unwind_Resume|__gxx_personality_v0|_ZTVN10__cxxabiv1.*|_ZSt9terminatev|_ITM_.*'
  allowed+='|__cxa_(finalize|pure_virtual)|__gmon_start__|__stack_chk_fail|mem(cmp|cpy|move|set)'
  allowed+='|strlen|__(asan|ubsan|sanitizer)_.*|.*__glibcxx_assert_fail.*)$'
fi

status=0
check() { [[ $2 == "$3" ]] || { echo "FAILED: $1: $2" >&2 && status=1; }; }

for study in supervisor_signal supervisor_indicator drawdown_report \
  f__kellyfraction f__expectancy f__riskparitysize f__filevalue; do
  file=$study$suffix
  check "$file exports" "$(exports "$file" | sort | xargs)" "Create Destroy Version"
  check "$file imports" "$(imports "$file" | grep -vE "$allowed" | sort | xargs)" \
    "_EL_Xlen _EL_Xran _EL_free _EL_malloc"
done
exit $status
