#!/usr/bin/env bash
# Starts a staged Install.exe as the dialog under Wine without any display, where Windows
# can make no window: it has to end with the exit code of a dialog that could not be made
# and its line, not crash. In a Wine prefix of its own, so that the desktop that Wine
# starts there without a display is never the one of the tests that draw.
# Usage: no_display.sh STAGE_FOLDER PREFIX_FOLDER
set -euo pipefail
stage=$1
export TOLVEX_WINEPREFIX=$2
unset DISPLAY WAYLAND_DISPLAY
source "$(dirname "$0")/../../scripts/wine-env.sh"
tolvex_wine_prefix

output=$(mktemp)
trap 'rm -f "$output"; tolvex_stop_wine' EXIT
status=0
timeout 60 wine "$stage/Install.exe" >"$output" 2>&1 || status=$?

expected="Cannot run: Windows could not make the dialog's window. Nothing was changed."
failed=0
if [ "$status" -ne 1 ]; then
    echo "no_display: exit code $status, expected 1" >&2
    failed=1
fi
if grep -a -i -E "unhandled|page fault|exception" "$output" >&2; then
    echo "no_display: Install.exe crashed" >&2
    failed=1
fi
if ! grep -a -q -x -F "$expected"$'\r' "$output"; then
    echo "no_display: the line \"$expected\" is missing; the output was:" >&2
    cat -A "$output" >&2
    failed=1
fi
exit "$failed"
