#!/usr/bin/env python3
# Writes the program icon Ternio.ico and its PNG twin ternio.png (used by the
# Linux desktop entry) next to this script.
#
# Regenerate after changing the picture with:
#     python3 resources/make_icon.py
# and commit both output files; the build uses them as they are and never runs
# this script, so no Python is needed to build the game.
#
# The icon is a 32x32, 16-colour image with an all-clear mask: old Windows
# shells render that format everywhere, and the picture only needs black and
# white anyway.

import os
import struct
import zlib

SIZE = 32
CELL = 8
BAR = 4

# Standard 16-colour VGA palette as (R, G, B); index 0 is black, 15 white.
PALETTE = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]
BLACK = 0
WHITE = 15

# Cells row by row from the top left; the crosses complete the 1-5-9 diagonal.
MARKS = "XOX" "OXO" "OOX"


def cross_pixels():
    for i in range(1, 7):
        yield i, i
        yield 7 - i, i


def ring_pixels():
    for i in range(2, 6):
        yield i, 1
        yield i, 6
        yield 1, i
        yield 6, i


def picture():
    """Returns the picture as rows (top first) of palette indexes."""
    rows = [[WHITE] * SIZE for _ in range(SIZE)]
    for bar in (CELL, 2 * CELL + BAR):
        for a in range(bar, bar + BAR):
            for b in range(SIZE):
                rows[a][b] = BLACK
                rows[b][a] = BLACK
    for n, mark in enumerate(MARKS):
        left = (n % 3) * (CELL + BAR)
        top = (n // 3) * (CELL + BAR)
        pixels = cross_pixels() if mark == "X" else ring_pixels()
        for x, y in pixels:
            rows[top + y][left + x] = BLACK
    return rows


def ico_bytes(rows):
    colour_bits = bytearray()
    for row in reversed(rows):  # DIBs are stored bottom-up
        for x in range(0, SIZE, 2):
            colour_bits.append(row[x] << 4 | row[x + 1])
    mask = bytes(SIZE // 8 * SIZE)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    # The bitmap height counts the colour and the mask halves together.
    info = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 4, 0,
                       len(colour_bits) + len(mask), 0, 0, 0, 0)
    image = info + palette + bytes(colour_bits) + mask
    header = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 16, 0, 1, 4, len(image),
                        len(header) + 16)
    return header + entry + image


def png_bytes(rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    raw = bytearray()
    for row in rows:
        raw.append(0)  # no filter
        for index in row:
            raw.extend(PALETTE[index])
    # 8-bit RGB, no interlace; a plain truecolour file keeps every reader happy.
    ihdr = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr)
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    rows = picture()
    with open(os.path.join(here, "Ternio.ico"), "wb") as f:
        f.write(ico_bytes(rows))
    with open(os.path.join(here, "ternio.png"), "wb") as f:
        f.write(png_bytes(rows))


if __name__ == "__main__":
    main()
