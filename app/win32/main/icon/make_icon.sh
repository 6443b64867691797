#!/usr/bin/env bash
# Makes ../Install.ico from Install.mvg with ImageMagick: the drawing at 16, 24, 32, 48
# and 256 pixels, each drawn at its own size, in 32-bit colour with transparency. Every
# image is stored as PNG, which Windows reads in icons of any size since Vista, at a
# fraction of the bytes of a bitmap. Run it after changing the drawing and commit the
# icon it writes; the build uses the icon.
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
# The icon file: its header, one directory entry per image (width and height, 0 for 256;
# no palette; one plane; 32 bits a pixel; the size and the offset of its PNG), the PNGs.
python3 - ../Install.ico "${images[@]}" <<'PY'
import struct, sys
output, *pngs = sys.argv[1:]
blobs = [open(png, "rb").read() for png in pngs]
sizes = [struct.unpack(">II", blob[16:24]) for blob in blobs]
offset = 6 + 16 * len(blobs)
icon = struct.pack("<HHH", 0, 1, len(blobs))
for (width, height), blob in zip(sizes, blobs):
    icon += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32, len(blob), offset)
    offset += len(blob)
open(output, "wb").write(icon + b"".join(blobs))
PY
