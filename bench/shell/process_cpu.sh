# Sourced by the programs' figures: the CPU time of a process.
#
#   cpu_ns PID    the run time of every thread of process PID so far, in
#                 nanoseconds, added up in the shell's 64-bit arithmetic
#                 (awk's integer output ends at 2^31 ns, 2.1 s); a thread
#                 that ends meanwhile is left out
cpu_ns() {
    local total=0 stat ns _
    for stat in /proc/"$1"/task/*/schedstat; do
        { read -r ns _ <"$stat"; } 2>/dev/null && total=$((total + ns))
    done
    echo "$total"
}
