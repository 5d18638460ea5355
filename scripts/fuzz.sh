#!/usr/bin/env bash
# A fuzzing campaign over every fuzz target at once, for SECONDS of wall time
# (default 600): builds the sanitize preset's targets, runs each with its
# dictionary on the checked-in seeds plus a corpus of its own kept outside
# the repository, minimises that corpus at the end and prints per target the
# inputs run, the speed, the coverage reached and a command that reproduces
# each fault found.
#
#   scripts/fuzz.sh [-j JOBS] [-o FOLDER] [SECONDS]
#
# -j JOBS    fuzzing processes in all (default: one per core, or $FUZZ_JOBS).
#            They are shared out among the targets, the slower ones first;
#            with fewer jobs than targets, the targets take turns in rounds
#            that share the SECONDS.
# -o FOLDER  where the corpora, logs and faults live (default: $FUZZ_DIR, or
#            ${XDG_CACHE_HOME:-~/.cache}/glyphix-fuzz). Kept between
#            campaigns, so that every campaign starts where the last ended.
#
# Faults are written to FOLDER/TARGET/faults/ (crash-*, leak-*, timeout-*,
# oom-*). Once fixed, a fault becomes a regression input: copy it into
# fuzz/corpus/TARGET/ under a name that says what it was.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

jobs=${FUZZ_JOBS:-$(nproc)}
out=${FUZZ_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/glyphix-fuzz}
while getopts "j:o:h" option; do
    case $option in
    j) jobs=$OPTARG ;;
    o) out=$OPTARG ;;
    *)
        sed -n '2,21p' "$0" | sed 's/^# \{0,1\}//'
        exit 2
        ;;
    esac
done
shift $((OPTIND - 1))
seconds=${1:-600}
if ! [[ $jobs =~ ^[1-9][0-9]*$ && $seconds =~ ^[1-9][0-9]*$ ]]; then
    echo "fuzz.sh: JOBS and SECONDS are whole numbers from 1" >&2
    exit 2
fi

# Slowest first: extra jobs go to the targets that run the fewest inputs a second.
targets=(fuzz_glyph_shape fuzz_frame fuzz_profile_ini fuzz_settings_shapes fuzz_gdi fuzz_shape_rules)
build=$root/build/sanitize
mkdir -p "$out"
out=$(cd "$out" && pwd)

scripts/install-deps.sh
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j "$jobs" --target "${targets[@]}"

# The campaign runs copies of the programs, so that a rebuild while it runs
# (fork mode starts the program again and again) changes nothing under it.
mkdir -p "$out/bin"
# Each target's own options (dictionary, longest input) as the build wrote
# them beside the program, the same that the test command's short runs use.
declare -A built options
for t in "${targets[@]}"; do
    built[$t]=$(find "$build/fuzz" -type f -name "$t" -perm -u+x | head -1)
    cp "${built[$t]}" "$out/bin/$t"
    options[$t]=$(cat "${built[$t]}.options")
done
binary_of() { echo "$out/bin/$1"; }

# One target's share of the campaign: libFuzzer's fork mode runs WORKERS
# processes on the target's corpus and keeps going past faults, saving each.
run_target() {
    local t=$1 workers=$2 time=$3
    local dir=$out/$t
    mkdir -p "$dir/corpus" "$dir/faults"
    # shellcheck disable=SC2086 # the options are words
    (cd "$dir" && "$(binary_of "$t")" -fork="$workers" -ignore_crashes=1 -ignore_timeouts=1 \
        -ignore_ooms=1 -max_total_time="$time" -timeout=10 -rss_limit_mb=4096 \
        -artifact_prefix="$dir/faults/" ${options[$t]} \
        "$dir/corpus" "$root/fuzz/corpus/$t" >"$dir/campaign.log" 2>&1) || true
}

count=${#targets[@]}
if [ "$jobs" -ge "$count" ]; then
    rounds=1
else
    rounds=$(((count + jobs - 1) / jobs))
fi
round_seconds=$((seconds / rounds > 0 ? seconds / rounds : 1))
echo "=== fuzzing ${count} targets for ${seconds} s with ${jobs} jobs (${rounds} round(s)); corpora in $out"

declare -A workers
for t in "${targets[@]}"; do workers[$t]=1; done
if [ "$rounds" -eq 1 ]; then
    spare=$((jobs - count))
    while [ "$spare" -gt 0 ]; do
        for t in "${targets[@]}"; do
            [ "$spare" -gt 0 ] || break
            workers[$t]=$((workers[$t] + 1))
            spare=$((spare - 1))
        done
    done
fi

for ((round = 0; round < rounds; ++round)); do
    pids=()
    per_round=$(((count + rounds - 1) / rounds))
    for t in "${targets[@]:round*per_round:per_round}"; do
        run_target "$t" "${workers[$t]}" "$round_seconds" &
        pids+=($!)
    done
    wait "${pids[@]}"
done

# The last statistics line of fork mode: "#RUNS: cov: C ft: F corp: N exec/s E ...",
# and a line of a plain run: "#RUNS INITED cov: C ft: F corp: N/SIZE ...".
last_stats() { grep -E '^#[0-9]+: cov:' "$1" | tail -1; }
field() { sed -E "s|.* $1:? ([0-9]+).*|\\1|" <<<"$2"; }

echo
printf '%-22s %12s %10s %8s %8s %8s\n' target inputs inputs/s cov ft corpus
faults=()
for t in "${targets[@]}"; do
    dir=$out/$t
    stats=$(last_stats "$dir/campaign.log" || true)
    runs=$(sed -E 's/^#([0-9]+):.*/\1/' <<<"$stats")
    speed=$(field exec/s "$stats")
    # Minimising keeps the smallest inputs that reach every feature reached.
    rm -rf "$dir/minimised" && mkdir -p "$dir/minimised"
    # shellcheck disable=SC2086
    "$(binary_of "$t")" -merge=1 -timeout=10 -rss_limit_mb=4096 ${options[$t]} "$dir/minimised" "$dir/corpus" \
        >"$dir/minimise.log" 2>&1 && rm -rf "$dir/corpus" && mv "$dir/minimised" "$dir/corpus"
    # Coverage of the minimised corpus together with the seeds.
    # shellcheck disable=SC2086
    inited=$("$(binary_of "$t")" -runs=0 -timeout=10 -rss_limit_mb=4096 ${options[$t]} "$dir/corpus" \
        "$root/fuzz/corpus/$t" 2>&1 | grep -E 'INITED|DONE' | tail -1 || true)
    printf '%-22s %12s %10s %8s %8s %8s\n' "$t" "${runs:-?}" "${speed:-?}" \
        "$(field cov "$inited")" "$(field ft "$inited")" "$(ls "$dir/corpus" | wc -l)"
    for f in "$dir"/faults/*; do
        [ -e "$f" ] && faults+=("${built[$t]} $f")
    done
done

echo
if [ ${#faults[@]} -eq 0 ]; then
    echo "no faults found"
    exit 0
fi
echo "faults found (each line reproduces one with the current build; the target's campaign.log has the report):"
for line in "${faults[@]}"; do echo "  $line"; done
exit 1
