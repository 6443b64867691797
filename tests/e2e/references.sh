#!/usr/bin/env bash
# The reviewed reference pictures of the dialog's states (tests/e2e/reference/*.png)
# and the pictures that the drawing tests take of them under Wine (BMP files).
#
#   references.sh compare PICTURES   fails unless every reference has a picture of the
#                                    same size that differs in few pixels (the test
#                                    command runs this after the end-to-end tests)
#   references.sh refresh            builds, runs the drawing tests on a virtual display
#                                    and makes their pictures the new references; look at
#                                    each one before committing it
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
references=$here/reference
# A pixel counts as changed when a channel differs by more than the fuzz; a picture may
# have this many changed pixels in a thousand, which a font's hinting stays within.
fuzz=15%
allowed_per_mille=5

compare_pictures() {
    local pictures=$1 status=0 reference name picture size changed total
    shopt -s nullglob
    local all=("$references"/*.png)
    [ ${#all[@]} -gt 0 ] || { echo "no reference pictures in $references" >&2; return 1; }
    for reference in "${all[@]}"; do
        name=$(basename "$reference" .png)
        picture=$pictures/$name.bmp
        if [ ! -f "$picture" ]; then
            echo "$name: no picture taken" >&2
            status=1
            continue
        fi
        size=$(identify -format '%wx%h' "$reference")
        if [ "$size" != "$(identify -format '%wx%h' "$picture")" ]; then
            echo "$name: $(identify -format '%wx%h' "$picture") instead of $size" >&2
            status=1
            continue
        fi
        changed=$(compare -metric AE -fuzz "$fuzz" "$reference" "$picture" null: 2>&1 || true)
        changed=${changed%% *}
        total=$(( ${size%x*} * ${size#*x} ))
        if [ "$(( changed * 1000 ))" -gt "$(( total * allowed_per_mille ))" ]; then
            echo "$name: $changed of $total pixels changed" >&2
            status=1
        else
            echo "$name: $changed of $total pixels changed"
        fi
    done
    [ "$status" -eq 0 ] || echo "after a deliberate change: $0 refresh, then look at each picture" >&2
    return "$status"
}

refresh_pictures() {
    cd "$root"
    scripts/setup.sh
    source scripts/wine-env.sh
    trap 'tolvex_stop_wine; tolvex_stop_display' EXIT
    cmake --preset windows >/dev/null
    cmake --build --preset windows -- --no-print-directory -s
    tolvex_start_display
    tolvex_wine_prefix
    local tests=$root/build/windows/tests/e2e
    rm -rf "$tests/screens"
    (cd "$tests" && wine ./e2e_tests.exe --gtest_brief=1 --gtest_filter='Dpi/DrawnTest.*:Scopes/ScopeLineTest.*')
    # Wine ends by itself and keeps the registry as the tests left it.
    wineserver -w
    mkdir -p "$references"
    rm -f "$references"/*.png
    local picture
    for picture in "$tests"/screens/*.bmp; do
        convert "$picture" "$references/$(basename "$picture" .bmp).png"
        echo "$references/$(basename "$picture" .bmp).png"
    done
}

case ${1:-} in
    compare) compare_pictures "$2" ;;
    refresh) refresh_pictures ;;
    *) echo "usage: $0 compare PICTURES | refresh" >&2; exit 2 ;;
esac
