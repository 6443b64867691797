#!/usr/bin/env bash
# Starts a staged Install.exe under Wine on the current X display, waits for its
# dialog, chooses the second command, saves a picture of the dialog with that command's
# hint as a PNG file and closes the dialog again; then prints the picture's path. What
# fails says so and ends the script with a non-zero exit code.
# Usage: screenshot.sh STAGE_FOLDER OUTPUT_PNG
set -euo pipefail
stage=$1
output=$2
source "$(dirname "$0")/../../scripts/wine-env.sh"
tolvex_wine_prefix
[ -n "${DISPLAY:-}" ] || { echo "screenshot: no X display" >&2; exit 1; }

# Without a window manager Wine draws the caption and border itself, for this picture.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null 2>&1 ||
    echo "screenshot: Wine's own window frame could not be set; the picture may lack it" >&2

wine "$stage/Install.exe" >/dev/null 2>&1 &
program=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name 'Tolvex \[ Install \]' | head -n 1)
if [ -z "$window" ]; then
    echo "screenshot: the dialog did not come up" >&2
    kill "$program" 2>/dev/null || true
    exit 1
fi
geometry=$(xdotool getwindowgeometry --shell "$window") ||
    { echo "screenshot: xdotool could not tell where the dialog is" >&2; kill "$program"; exit 1; }
eval "$geometry"
# A command chosen with the keyboard, so that the picture shows its hint. The pointer
# rests on a blank spot of the client area, which gives the dialog the keyboard on a
# display without a window manager.
sleep 1
xdotool mousemove $((X + 8)) $((Y + 30)) sleep 0.2 key Down
sleep 1  # until it has painted
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$output" ||
    { echo "screenshot: import could not save the picture as $output" >&2; kill "$program"; exit 1; }
wine reg delete 'HKCU\Software\Wine\X11 Driver' /v Decorated /f >/dev/null 2>&1 || true

# Alt+F4 reaches the focused dialog through the X server's test extension.
xdotool windowfocus --sync "$window" key alt+F4
for _ in $(seq 50); do
    if ! kill -0 "$program" 2>/dev/null; then
        echo "$output"
        exit 0
    fi
    sleep 0.1
done
echo "screenshot: the dialog did not close; stopping Wine; the picture is $output" >&2
tolvex_stop_wine
exit 1
