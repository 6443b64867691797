#!/usr/bin/env python3
"""Packs a zip again in place with its entries' names, times, modes, order and data, and
no extra field: no Unix ids of the user who made it, nothing but what every builder has."""
import sys
import zipfile


def repack(path):
    with zipfile.ZipFile(path) as source:
        entries = [(entry, source.read(entry)) for entry in source.infolist()]
    with zipfile.ZipFile(path, "w") as target:
        for entry, data in entries:
            plain = zipfile.ZipInfo(entry.filename, entry.date_time)
            plain.external_attr = entry.external_attr
            plain.create_system = entry.create_system
            plain.compress_type = entry.compress_type
            target.writestr(plain, data)


if __name__ == "__main__":
    for name in sys.argv[1:]:
        repack(name)
