#!/usr/bin/env bash
# Runs every fuzz target of build/fuzz/fuzz for SECONDS (default 30), all at once, each on a copy of its seed
# corpus in a temporary folder (the repository is never written) with its word list from fuzz/dict/ if it has
# one, and prints each target's executions.
# A crash fails the run; its input stays in the temporary folder, named in the output, to be added to
# fuzz/corpus/<target>/ as a regression case once mended.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
build=build/fuzz/fuzz
work=$(mktemp -d "${TMPDIR:-/tmp}/norvask-fuzz.XXXXXX")
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1}:detect_leaks=1
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
targets=()
for corpus in fuzz/corpus/*/; do
  name=$(basename "$corpus")
  [ -x "$build/fuzz_$name" ] || { echo "fuzz: no program $build/fuzz_$name for fuzz/corpus/$name" >&2; exit 1; }
  mkdir -p "$work/$name/corpus" "$work/$name/crashes"
  cp -r "$corpus"/. "$work/$name/corpus/"
  # The words its input is made of, where the target has a list of them.
  dict=()
  [ -f "fuzz/dict/$name.dict" ] && dict=(-dict="$PWD/fuzz/dict/$name.dict")
  # -timeout: an input that runs this long counts as a hang; the log lines are kept out of the output.
  (cd "$work/$name" && "$OLDPWD/$build/fuzz_$name" -max_total_time="$seconds" -timeout=20 -print_final_stats=1 \
     "${dict[@]}" -artifact_prefix="$work/$name/crashes/" corpus >"$work/$name/log" 2>&1) &
  targets+=("$name:$!")
done
failed=0
for entry in "${targets[@]}"; do
  name=${entry%%:*}
  if wait "${entry##*:}"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$name/log" | tail -1)
    printf 'fuzz %-14s %12s executions in %s s\n' "$name" "${runs:-?}" "$seconds"
  else
    failed=1
    echo "fuzz $name FAILED; its log ends:"
    tail -n 40 "$work/$name/log"
    ls "$work/$name/crashes"/* 2>/dev/null | sed 's/^/  input: /'
  fi
done
if [ "$failed" -eq 0 ]; then rm -rf "$work"; else echo "fuzz: inputs and logs kept in $work"; exit 1; fi
