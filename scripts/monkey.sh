#!/usr/bin/env bash
# Builds the monkey (tests/monkey) with AddressSanitizer and
# UndefinedBehaviorSanitizer (clang, the same configuration as the fuzz
# targets) and runs it: the given number of seeds of the given number of
# random actions on the main window, and a third of each on every dialog
# library window. Each seed runs in its own process with a time limit; a run
# in which no event was processed for 30 s counts as hung. Prints per run
# the actions, actions per second and peak memory, every fault with the
# seed and step that replay it, and the named controls of the main window:
# the union over all seeds of those reached, and those no seed reached.
#
#   scripts/monkey.sh [seeds] [actions]
#
# seeds        main-window seeds (default 30); the library windows get
#              seeds/3 of their own (at least 1)
# actions      actions per main-window seed (default 3000); the library
#              windows get actions/3 per seed
# MONKEY_BUILD build folder (default build-monkey; CI shares build-fuzz, so
#              the program is compiled with the sanitizers once)
# MONKEY_JOBS  seeds run at a time (default 3)
# MONKEY_FIRST_SEED  the first seed (default 1)
# MONKEY_LIBRARIES   library windows to run (default: all seven; "none": none)
#
# A fault is replayed with
#   <build>/monkey/talven_monkey --seed S --actions N --trace
# (N: the step it was reported at), and mended with a window test that
# replays the shortest sequence of actions that shows it.
# Exits non-zero when any run crashed, hung or had a sanitizer report.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
bash scripts/deps.sh clang libfuzzer-14-dev libclang-rt-14-dev
SEEDS=${1:-30}
ACTIONS=${2:-3000}
BUILD=${MONKEY_BUILD:-build-monkey}
JOBS=${MONKEY_JOBS:-3}
FIRST=${MONKEY_FIRST_SEED:-1}
# Compiles at most four at a time (the machine is shared).
BUILD_JOBS=${MONKEY_BUILD_JOBS:-$(( $(nproc) < 4 ? $(nproc) : 4 ))}
LIBRARIES=${MONKEY_LIBRARIES:-rendal rendalox quibert fenlow morvik morvas lunesca}
[ "$LIBRARIES" = none ] && LIBRARIES=""
LIB_SEEDS=$(( (SEEDS + 2) / 3 ))
LIB_ACTIONS=$(( ACTIONS / 3 > 0 ? ACTIONS / 3 : 1 ))

bash scripts/sanitizer_build.sh "$BUILD"
build_start=$SECONDS
cmake --build "$BUILD" -j"$BUILD_JOBS" --target monkey_targets
echo "=== monkey: built in $((SECONDS - build_start)) s"

LOGS="$ROOT/$BUILD/monkey-logs"
rm -rf "$LOGS"
mkdir -p "$LOGS"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:allocator_may_return_null=1:handle_abort=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

# The runs: "<program> <seed> <actions>", main window first.
RUNS=()
for ((s = FIRST; s < FIRST + SEEDS; ++s)); do RUNS+=("talven_monkey $s $ACTIONS"); done
for lib in $LIBRARIES; do
  for ((s = FIRST; s < FIRST + LIB_SEEDS; ++s)); do RUNS+=("talven_monkey_$lib $s $LIB_ACTIONS"); done
done

# One run: its own process, a time limit far above what its actions take
# (the hang check inside stops a stuck run after 30 s without events).
run_one() {
  local program=$1 seed=$2 actions=$3
  local log="$LOGS/$program-$seed.log"
  local limit=$((300 + actions))
  local status=0
  timeout --signal=KILL "$limit" "$ROOT/$BUILD/monkey/$program" --seed "$seed" --actions "$actions" \
    --coverage "$LOGS/$program-$seed.coverage" --journal "$LOGS/$program-$seed.journal" >"$log" 2>&1 || status=$?
  echo "exit $status" >>"$log"
}
export -f run_one
export ROOT BUILD LOGS
run_start=$SECONDS
printf '%s\n' "${RUNS[@]}" | xargs -P "$JOBS" -L 1 bash -c 'run_one "$@"' _
run_seconds=$((SECONDS - run_start))

# The summary.
FAILED=0
TOTAL=0
printf '\n=== monkey summary (%d main-window seeds x %d actions, %d library seeds x %d actions, %d at a time, %d s)\n' \
  "$SEEDS" "$ACTIONS" "$LIB_SEEDS" "$LIB_ACTIONS" "$JOBS" "$run_seconds"
printf '%-26s %6s %8s %10s %9s  %s\n' program seed actions actions/s "peak MB" result
for r in "${RUNS[@]}"; do
  read -r program seed actions <<<"$r"
  log="$LOGS/$program-$seed.log"
  line=$(grep -E '^monkey: .*actions in' "$log" | tail -1 || true)
  done_actions=$(sed -nE 's/.*: ([0-9]+) actions in.*/\1/p' <<<"$line")
  rate=$(sed -nE 's/.*\(([0-9.]+) actions\/s\).*/\1/p' <<<"$line")
  peak=$(sed -nE 's/.*peak memory ([0-9]+) MB.*/\1/p' <<<"$line")
  status=$(sed -nE 's/^exit ([0-9]+)$/\1/p' "$log" | tail -1)
  verdict=ok
  if [ "${status:-1}" != 0 ] || [ -z "$line" ] ||
     grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|^=== monkey: ' "$log"; then
    verdict=FAILED
    FAILED=1
  fi
  TOTAL=$((TOTAL + ${done_actions:-0}))
  printf '%-26s %6s %8s %10s %9s  %s\n' "$program" "$seed" "${done_actions:-?}" "${rate:-?}" "${peak:-?}" "$verdict"
  if [ "$verdict" = FAILED ]; then
    [ "${status:-}" = 137 ] && echo "    killed at the time limit"
    grep -E '^=== monkey: |ERROR: AddressSanitizer|runtime error:|SUMMARY:' "$log" | head -5 | sed 's/^/    /'
    echo "    log: $log"
  fi
done
echo "actions run: $TOTAL"

# The named controls of the main window over all seeds: how many each kind
# has and how many any seed reached, the controls never reached (apart from
# those the window never offers a user, each with its reason), and the
# union in $LOGS/coverage-union.tsv (name, kind, seeds that used it, uses).
if ls "$LOGS"/talven_monkey-*.coverage >/dev/null 2>&1; then
  awk -F'\t' -v union="$LOGS/coverage-union.tsv" '
    # The controls named in `names` (blank-separated), each with reason `why`.
    function same(names, why,   list, i) {
      split(names, list, " ")
      for (i in list) by_design[list[i]] = why
    }
    BEGIN {
      by_design["ScrollBar1"] = "always hidden"; by_design["ScrollBar2"] = "always hidden"
      by_design["Image_vue_profil"] = "always hidden (Image3 takes its mouse)"
      same("Italien1 Allemand1 Espagnol1 R1 Chinois1", "built disabled (no such language)")
      by_design["InfosSystme1"] = "built disabled, no handler"
      same("tour_bras11 longueur_bras11 sPanel44_appliquer sPanel44_fermer sPanel44_restaurer",
           "on the profile measure panel sPanel44, which nothing shows")
      same("Edit1 Edit14 ComboBox6 ComboBox10", "always hidden (scratch field or hidden companion list)")
      by_design["RadioButton7"] = "the fixed page format: built checked and disabled, nothing enables it"
      by_design["ComboBox8"] = "the fixed page resolution: built disabled, nothing enables it"
      same("ligne_emmenchure1 hauteur_devant1", "an \"Auto\" measure of the bust panel: built disabled, nothing enables it")
      by_design["hauteur_sous_bras11"] = "disabled by every opening of its panel sPanel41 (never an open row)"
      by_design["tour_hanche11"] = "built disabled; no opening of its panel sPanel41 opens its row"
      same("tour_hanche111 sEdit8", "an ease of sPanel41 that stays disabled")
      same("sCheckBox18_profile sCheckBox19", "built disabled, nothing enables it")
      same("sSpeedButton37 sSpeedButton46", "built disabled, nothing enables it (no behaviour)")
      same("sSpeedButton53 sSpeedButton10", "built disabled, only ever disabled again")
      same("sRadioButton6 sRadioButton2", "\"with the previous line\": built disabled, only ever disabled again")
      same("sRadioButton22 sRadioButton24", "a bust model other than F: built disabled, no handler")
      same("sEdit4 sEdit5 sEdit9", "a read-out: built disabled, nothing enables it")
      same("sEdit_GO sEdit50_GP_OP", "a length of the trousers window shown only: built disabled, nothing enables it")
      by_design["Image70"] = "the type hint of the front builder, hidden again by the same command once it chose the default type"
    }
    { kind[$1] = $2; uses[$1] += $3; if ($3 > 0) seeds[$1]++; if ($4 > 0) shown[$1] = 1 }
    END {
      for (c in kind) {
        total[kind[c]]++
        if (c in by_design) { design = design sprintf("  %s: %s\n", c, by_design[c]); continue }
        offered[kind[c]]++
        if (seeds[c] > 0) reached[kind[c]]++
        else if (c in shown) never = never " " c
        else hidden = hidden " " c
        printf "%s\t%s\t%d\t%d\n", c, kind[c], seeds[c], uses[c] > union
      }
      n = 0; r = 0
      for (k in total) {
        printf "main window, %ss: %d of %d reached (%d named, %d never offered by design)\n", k, reached[k], offered[k],
          total[k], total[k] - offered[k]
        n += offered[k]; r += reached[k]
      }
      printf "main window: %d of %d named controls reached over all seeds (union: %s)\n", r, n, union
      if (never != "") print "shown but never used:" never
      if (hidden != "") print "never reached (never shown enabled):" hidden
      if (design != "") printf "never offered by design:\n%s", design
    }' "$LOGS"/talven_monkey-*.coverage
  sort -o "$LOGS/coverage-union.tsv" "$LOGS/coverage-union.tsv"
fi
exit "$FAILED"
