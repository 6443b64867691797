#!/usr/bin/env python3
"""Prints the table of settings/common_ideographs.cpp: one bit for each CJK unified
ideograph from U+4E00 to U+9FFF that code page 932 (JIS X 0208 and the NEC and IBM
extensions), GB 2312 or Big5 (code page 950) holds, from Python's own codecs.

    scripts/common_ideographs.py > table.txt
"""

FIRST = 0x4E00
LAST = 0x9FFF


def round_trips(character, codec):
    try:
        return character.encode(codec).decode(codec) == character
    except UnicodeError:
        return False


def is_common(code):
    character = chr(code)
    return (round_trips(character, "cp932") or round_trips(character, "gb2312")
            or round_trips(character, "cp950"))


def main():
    words = []
    for start in range(FIRST, LAST + 1, 64):
        word = 0
        for bit in range(64):
            if start + bit <= LAST and is_common(start + bit):
                word |= 1 << bit
        words.append(f"0x{word:016X}")
    for at in range(0, len(words), 4):
        print("    " + ", ".join(words[at:at + 4]) + ",")


if __name__ == "__main__":
    main()
