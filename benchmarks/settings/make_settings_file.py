#!/usr/bin/env python3
"""Writes a settings file of about SIZE bytes whose five captions stand at its end, behind
filler sections of Japanese keys and values: in code page 932, or as UTF-16 LE with its
mark, as Notepad saves it.

usage: make_settings_file.py PATH SIZE cp932|utf16
"""
import sys

CAPTIONS = ["ロングパスをコピー", "ロングパス（フォルダ）", "ショートパス", "ショートパス（フォルダ）", "詳細"]


def filler_line(number):
    return f"項目{number:07d}=設定ファイルの値、番号 {number}\r\n"


def settings_text(size, encoding):
    lines = []
    total = 0
    number = 0
    while total < size:
        if number % 1000 == 0:
            lines.append(f"[Filler{number // 1000}]\r\n")
        line = filler_line(number)
        lines.append(line)
        total += len(line.encode(encoding))
        number += 1
    for command, caption in enumerate(CAPTIONS, start=1):
        lines.append(f"[Menu{command}]\r\nTitle={caption}\r\n")
    return "".join(lines)


def main():
    path, size, form = sys.argv[1], int(sys.argv[2]), sys.argv[3]
    if form == "cp932":
        data = settings_text(size, "cp932").encode("cp932")
    elif form == "utf16":
        data = b"\xff\xfe" + settings_text(size, "utf-16-le").encode("utf-16-le")
    else:
        sys.exit(f"make_settings_file.py: unknown encoding {form}")
    with open(path, "wb") as out:
        out.write(data)


if __name__ == "__main__":
    main()
