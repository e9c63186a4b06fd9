# Sourced by the bench scripts: figures of a running process read from /proc.

# Processor time the process has used, user and system, in clock ticks.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# Percent of one processor that process $1 uses over $2 seconds.
cpu_percent() {
    local hz before after
    hz=$(getconf CLK_TCK)
    before=$(cpu_ticks "$1")
    sleep "$2"
    after=$(cpu_ticks "$1")
    awk -v t=$((after - before)) -v hz="$hz" -v s="$2" 'BEGIN {printf "%.2f\n", 100 * t / hz / s}'
}

# The resident memory of process $1 by kind, in MiB, from its mappings: the program's own
# (heap, stack and anonymous mappings, and the files of the data folder $2), the GL driver's
# libraries, the other shared libraries, and the rest (the program file, device mappings).
# Prints "own O heap H data D gl G libraries L other R".
memory_kinds() {
    awk -v data="$2/" '
        /^[0-9a-f]+-[0-9a-f]+ / {
            path = $6
            if (path == "" || path ~ /^\[/) kind = "heap"
            else if (index(path, data) == 1) kind = "data"
            else if (path ~ /(LLVM|gallium|dri|swrast|libGL|glapi|mesa)/) kind = "gl"
            else if (path ~ /\.so/) kind = "libraries"
            else kind = "other"
            next
        }
        /^Rss:/ { kb[kind] += $2 }
        END {
            printf "own %.1f heap %.1f data %.1f gl %.1f libraries %.1f other %.1f\n",
                (kb["heap"] + kb["data"]) / 1024, kb["heap"] / 1024, kb["data"] / 1024,
                kb["gl"] / 1024, kb["libraries"] / 1024, kb["other"] / 1024
        }' "/proc/$1/smaps"
}
