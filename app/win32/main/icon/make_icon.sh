#!/usr/bin/env bash
# Makes ../Install.ico from Install.mvg with ImageMagick: the drawing at 16, 24, 32, 48
# and 256 pixels, each drawn at its own size, in 32-bit colour with transparency. Run it
# after changing the drawing and commit the icon it writes; the build uses the icon.
set -euo pipefail
cd "$(dirname "$0")"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
images=()
for size in 16 24 32 48 256; do
    scale=$(awk "BEGIN { print $size / 32 }")
    drawing="scale $scale,$scale $(grep -v '^#' Install.mvg)"
    convert -size "${size}x${size}" xc:none -draw "$drawing" \
            -define png:exclude-chunks=date,time +set date:create +set date:modify \
            "PNG32:$scratch/$size.png"
    images+=("$scratch/$size.png")
done
convert "${images[@]}" ../Install.ico
