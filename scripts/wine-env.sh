# Sourced by the run, test and bench commands and by wine-run: the Wine environment of
# the project. A prefix inside the build tree, the Japanese locale (code page 932), the
# dialog's font names mapped to the IPA fonts, no debug noise, no Mono or Gecko download.

tolvex_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

export WINEPREFIX=${TOLVEX_WINEPREFIX:-$tolvex_root/build/wine}
export WINEARCH=win64
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
export LC_ALL=ja_JP.UTF-8
export LANG=ja_JP.UTF-8

# Writes a registry file in the form regedit reads: UTF-16LE with a byte-order mark, and
# imports it; when that fails, says so with what Wine said, and returns non-zero.
tolvex_wine_import() {
    local text=$1 file said rc=0
    file=$(mktemp --suffix=.reg) || return 1
    printf '\xff\xfe' >"$file"
    printf '%s' "$text" | iconv -f UTF-8 -t UTF-16LE >>"$file"
    said=$(wine regedit /S "$(winepath -w "$file")" 2>&1) || rc=$?
    rm -f "$file"
    ((rc == 0)) && return 0
    tolvex_wine_said "regedit could not import the font names into $WINEPREFIX (exit $rc)" "$said"
    return "$rc"
}

# A line on what failed, then the last lines of what Wine said, on standard error.
tolvex_wine_said() {
    echo "wine-env: $1; Wine said:" >&2
    if [ -n "$2" ]; then tail -n 20 <<<"$2" | sed 's/^/    /' >&2; else echo "    (nothing)" >&2; fi
}

tolvex_font_replacements() {
    cat <<'REG'
Windows Registry Editor Version 5.00

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"MS UI Gothic"="IPAPGothic"
"ＭＳ Ｐゴシック"="IPAPGothic"
"ＭＳ ゴシック"="IPAGothic"
"MS Shell Dlg"="IPAPGothic"
"MS Shell Dlg 2"="IPAPGothic"
"Tahoma"="IPAPGothic"

REG
}

# Creates the prefix once; safe when several processes ask at the same time. Returns
# non-zero, having said why on standard error, when the prefix could not be made.
tolvex_wine_prefix() {
    local rc=0
    mkdir -p "$(dirname "$WINEPREFIX")" && (
        flock 9
        if [ ! -f "$WINEPREFIX/.tolvex-ready" ]; then
            tolvex_wine_boot || exit
            tolvex_wine_import "$(tolvex_font_replacements)" || exit
            wineserver -w
            touch "$WINEPREFIX/.tolvex-ready" || exit
        fi
        tolvex_wine_marlett
    ) 9>"$WINEPREFIX.lock" || rc=$?
    ((rc == 0)) || echo "wine-env: no Wine prefix in $WINEPREFIX (exit $rc)" >&2
    return "$rc"
}

# Wine's first start of a new prefix. A start that fails (as the very first one on a
# machine now and then does) is shown with what Wine said and tried once more, after its
# server is stopped.
tolvex_wine_boot() {
    local try said rc
    for try in 1 2; do
        rc=0
        said=$(wine wineboot --init 2>&1) || rc=$?
        ((rc == 0)) && return 0
        tolvex_wine_said "wineboot --init failed in $WINEPREFIX (exit $rc, try $try of 2)" "$said"
        wineserver -k >/dev/null 2>&1
    done
    return "$rc"
}

# Wine draws the buttons of a title bar with its own Marlett font, which this Wine does not
# find in its data folder; a copy in the prefix's font folder is found.
tolvex_wine_marlett() {
    local fonts=$WINEPREFIX/drive_c/windows/Fonts
    [ -f "$fonts/marlett.ttf" ] && return 0
    mkdir -p "$fonts"
    cp /usr/share/wine/fonts/marlett.ttf "$fonts/" 2>/dev/null || true
}

# Starts Xvfb on a free display unless one is set; stops it with tolvex_stop_display.
tolvex_start_display() {
    [ -n "${DISPLAY:-}" ] && return 0
    local n
    for n in $(seq 90 140); do
        [ -e "/tmp/.X$n-lock" ] && continue
        Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
        tolvex_xvfb_pid=$!
        sleep 0.5
        if kill -0 "$tolvex_xvfb_pid" 2>/dev/null; then
            export DISPLAY=":$n"
            return 0
        fi
    done
    echo "wine-env: Xvfb did not start on a free display from :90 to :140" >&2
    return 1
}

tolvex_stop_display() {
    if [ -n "${tolvex_xvfb_pid:-}" ]; then
        kill "$tolvex_xvfb_pid" 2>/dev/null || true
        wait "$tolvex_xvfb_pid" 2>/dev/null || true
        unset tolvex_xvfb_pid DISPLAY
    fi
}

tolvex_stop_wine() {
    wineserver -k >/dev/null 2>&1 || true
}
