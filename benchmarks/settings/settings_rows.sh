# The settings file's rows of ./bench, sourced by it: the module's cost per action against
# fifteen GetPrivateProfileStringA calls on the same file, and its decode of code page 932
# against one MultiByteToWideChar (and, for information, one that also checks the bytes,
# as the decode must), each run a fresh process, the contenders in turn, on
# one CPU. Uses add_paired_row, median, $win_bench and $log of ./bench.

readonly settings_rounds=${TOLVEX_SETTINGS_ROUNDS:-11}
readonly settings_files=build/bench-settings

# settings_run WHAT FILE: the milliseconds of one run.
settings_run() {
    taskset -c "$settings_cpu" wine "$win_bench/tolvex_settings_bench.exe" "$1" \
        "$(winepath -w "$2")" 2>>"$log" | tr -d '\r' | awk '$1 ~ /^settings_/ { print $2 }'
}

# settings_pair WHAT REFERENCE FILE FIGURE GOAL: rounds of both in turn, the order
# alternating from round to round; the row of their medians and of the median ratio.
settings_pair() {
    local what=$1 reference=$2 file=$3 figure=$4 goal=$5 round ours theirs
    local -a mine=() refs=() ratios=()
    for ((round = 0; round < settings_rounds; ++round)); do
        if ((round % 2 == 0)); then
            ours=$(settings_run "$what" "$file")
            theirs=$(settings_run "$reference" "$file")
        else
            theirs=$(settings_run "$reference" "$file")
            ours=$(settings_run "$what" "$file")
        fi
        [[ -n $ours && -n $theirs ]] || continue
        mine+=("$ours")
        refs+=("$theirs")
        ratios+=("$(awk -v a="$ours" -v b="$theirs" 'BEGIN { printf "%.4f", a / b }')")
    done
    echo "settings $figure: ours ${mine[*]:-}; reference ${refs[*]:-}" >>"$log"
    add_paired_row "$figure" "$(printf '%s\n' "${mine[@]}" | median)" \
        "$(printf '%s\n' "${refs[@]}" | median)" "$(printf '%s\n' "${ratios[@]}" | median)" ms \
        "$goal"
}

bench_settings() {
    settings_cpu=$(($(nproc) - 2))
    mkdir -p "$settings_files"
    local size form file what
    for size in 1000000 10000000; do
        for form in cp932 utf16; do
            file=$settings_files/$form-$size.ini
            python3 benchmarks/settings/make_settings_file.py "$file" "$size" "$form" || return 1
            for what in startup install switch; do
                settings_pair "$what" platform "$file" \
                    "Settings $what / 15 GetPrivateProfileStringA, $((size / 1000000)) MB $form" 1.1
            done
        done
    done
    settings_pair decode convert "$settings_files/cp932-10000000.ini" \
        "Settings decode / one MultiByteToWideChar, 10 MB cp932" 1.1
    settings_pair decode check "$settings_files/cp932-10000000.ini" \
        "(Settings decode / one MultiByteToWideChar that checks the bytes, 10 MB cp932)" -
}
