#!/usr/bin/env python3
"""Generates the key-state table of the enciphering filter.

Writes 256 rows of 64 bytes (16 little-endian 32-bit words), each a standard
Salsa20 input block: "expand 32-byte k" in words 0, 5, 10 and 15, a fresh
random 256-bit key in words 1-4 and 11-14, a fresh random 64-bit nonce in
words 6-7 and a zero block counter in words 8-9. Any Salsa20 implementation
given a row's key and nonce reads what the filter wrote with that row.

The table is generated once and shipped as files/K7RExporter.keys; every
reader of the shapes files needs the same table. The script prints no key.

Usage: tools/make-key-table.py OUTPUT
"""
import os
import secrets
import struct
import sys

ROWS = 256
CONSTANTS = struct.unpack("<4I", b"expand 32-byte k")


def make_row():
    key = struct.unpack("<8I", secrets.token_bytes(32))
    nonce = struct.unpack("<2I", secrets.token_bytes(8))
    words = [
        CONSTANTS[0], key[0], key[1], key[2],
        key[3], CONSTANTS[1], nonce[0], nonce[1],
        0, 0, CONSTANTS[2], key[4],
        key[5], key[6], key[7], CONSTANTS[3],
    ]
    return struct.pack("<16I", *words)


def main(argv):
    if len(argv) != 2:
        sys.stderr.write(__doc__)
        return 2
    output = argv[1]
    if os.path.exists(output):
        sys.stderr.write(f"{output} exists; the table is generated once. Remove it first to replace it.\n")
        return 1
    table = b"".join(make_row() for _ in range(ROWS))
    with open(output, "xb") as out:
        out.write(table)
    print(f"wrote {len(table)} bytes to {output}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
