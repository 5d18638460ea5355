#!/usr/bin/env bash
# Builds and runs the whole test suite, stage by stage: the Windows build
# (MinGW-w64: the 32-bit viewer and the programs that the Linux tests run
# under Wine), then twice on Linux, each build with its tests: a normal
# build (g++) and one with AddressSanitizer and UndefinedBehaviorSanitizer
# (clang), which also runs every fuzz target for a bounded time on its
# corpus; then the Debian package, checked and installed for real. Every
# build treats a warning as an error.
#
# Every stage runs, whatever became of the ones before it; at the end one
# summary gives each stage's result, its tests and its time (wall clock and
# the CPU time of everything it ran), and the command fails if any stage
# failed. Each stage's output is also kept in build/test-logs/STAGE.log.
#
# GLYPHIX_JOBS sets the parallel build and test jobs (every core by default).
set -uo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh || exit 1

jobs=${GLYPHIX_JOBS:-$(nproc)}
logs=build/test-logs
mkdir -p "$logs"

# A preset's build, configured so that a warning fails it.
build() {
    cmake --preset "$1" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null &&
        cmake --build --preset "$1" -j "$jobs"
}

# The Windows zip as users get it, from its own script: the viewer, its
# screensaver and the editor beside the read-me, the programs stripped of
# their symbol tables.
windowsRelease() {
    scripts/build-windows.sh || return
    local folder program unstripped=0
    folder=$(mktemp -d "$logs/zip.XXXXXX")
    (cd "$folder" && cmake -E tar xf "$OLDPWD/build/glyphix-windows.zip") || unstripped=1
    for program in glyphix.exe glyphix.scr glyphed.exe README.txt; do
        if [ ! -f "$folder/GLYPHIX/$program" ]; then
            echo "the zip has no GLYPHIX/$program" >&2
            unstripped=1
        fi
    done
    for program in "$folder"/GLYPHIX/*.exe "$folder"/GLYPHIX/*.scr; do
        [ -e "$program" ] || continue
        if ! i686-w64-mingw32-nm "$program" 2>&1 | grep -q 'no symbols'; then
            echo "the zip's ${program#"$folder"/} keeps its symbol table" >&2
            unstripped=1
        fi
    done
    rm -rf "$folder"
    return $unstripped
}

# A case of a parameterised test without a name of its own is listed by its
# index, which says nothing of what it tests.
casesNamedByIndex() {
    ctest --preset "$1" -N | sed -n 's/^ *Test *#[0-9]*: //p' | grep -E '/[0-9]+$'
}

buildAndTest() {
    build "$1" || return
    ctest --preset "$1" -j "$jobs"
    local result=$?
    if casesNamedByIndex "$1" >"$logs/$1.unnamed"; then
        echo "named by their index, not by a name generator (tests/case_name.h):" >&2
        cat "$logs/$1.unnamed" >&2
        result=1
    fi
    rm -f "$logs/$1.unnamed"
    return $result
}

# The release is built once, packaged, and its own glyphix-render is what the
# installed one must draw like.
packageAndCheck() {
    scripts/package.sh &&
        tests/package/check_package.sh build/glyphix_*.deb \
            build/release/tools/glyphix-render/glyphix-render
}

# The stages in their order: a name and the shell command that runs it.
stages=(
    "windows  build windows && windowsRelease"
    "default  buildAndTest default"
    "sanitize buildAndTest sanitize"
    "package  packageAndCheck"
)

# Seconds as 1m05s.
duration() { printf '%dm%02ds' $(($1 / 60)) $(($1 % 60)); }

# The last test count that CTest printed in a stage's log.
testCount() {
    sed -n 's/^[0-9]*% tests passed, \([0-9]*\) tests* failed out of \([0-9]*\)$/\2 tests, \1 failed/p' \
        "$1" | tail -n 1 | sed 's/, 0 failed$//'
}

# Sets cpu_seconds to the CPU time (user and system, whole seconds) of this
# shell's finished children so far: the second line of `times`, which must
# run in this shell itself, not in a pipeline's or a substitution's.
measureCpu() {
    times >"$logs/times"
    cpu_seconds=$(awk 'NR == 2 {
        for (i = 1; i <= 2; ++i) {
            split($i, part, "m")
            total += part[1] * 60 + part[2]
        }
        printf "%d\n", total
    }' "$logs/times")
    rm -f "$logs/times"
}

summary=()
failed=0
whole_start=$SECONDS
measureCpu
whole_cpu=$cpu_seconds
for stage in "${stages[@]}"; do
    read -r name command <<<"$stage"
    echo "=== $name ==="
    start=$SECONDS
    measureCpu
    cpu=$cpu_seconds
    eval "$command" 2>&1 | tee "$logs/$name.log"
    status=${PIPESTATUS[0]}
    result=passed
    if [ "$status" -ne 0 ]; then
        result=FAILED
        failed=1
    fi
    measureCpu
    summary+=("$(printf '%-9s %-7s %-22s wall %s, CPU %s' "$name" "$result" \
        "$(testCount "$logs/$name.log")" "$(duration $((SECONDS - start)))" \
        "$(duration $((cpu_seconds - cpu)))")")
done

measureCpu
echo "=== summary ==="
printf '%s\n' "${summary[@]}"
printf '%-9s %-7s %-22s wall %s, CPU %s\n' all "$([ $failed -eq 0 ] && echo passed || echo FAILED)" "" \
    "$(duration $((SECONDS - whole_start)))" "$(duration $((cpu_seconds - whole_cpu)))"
exit $failed
