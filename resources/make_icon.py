#!/usr/bin/env python3
# Draws the program icon.
#
#     python3 resources/make_icon.py
# writes Ternio.ico and its PNG twin ternio.png next to this script; commit both
# after changing the picture. The program carries the .ico as it is.
#
#     python3 resources/make_icon.py --hicolor DIR --name NAME
# writes the desktop's icons, DIR/<n>x<n>/apps/NAME.png for every size the menus
# ask for. The build runs this form.
#
# The icon is a 32x32, 16-colour image with an all-clear mask: old Windows
# shells render that format everywhere, and the picture only needs black and
# white anyway.

import argparse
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


# Desktop icon sizes and how each is made. Multiples of the picture repeat its
# pixels, so the board stays crisp; the others are drawn for their size as
# (cell, bar, inset, cut): at 16 pixels only the winning diagonal fits, each
# cross a dot.
HICOLOR = {
    16: ("draw", (4, 2, 1, 1)),
    24: ("draw", (6, 3, 1, 1)),
    32: ("scale", 1),
    48: ("draw", (12, 6, 2, 2)),
    64: ("scale", 2),
    128: ("scale", 4),
    256: ("scale", 8),
}


def cross_pixels(size):
    for i in range(size):
        yield i, i
        yield size - 1 - i, i


def ring_pixels(size, cut):
    """An octagon whose corners are cut off by `cut` pixels."""
    last = size - 1
    for i in range(cut, size - cut):
        yield i, 0
        yield i, last
        yield 0, i
        yield last, i
    for j in range(1, cut):
        for x, y in ((cut - j, j), (last - cut + j, j)):
            yield x, y
            yield x, last - y


def picture(cell=CELL, bar=BAR, inset=1, cut=1):
    """Returns the board as rows (top first) of palette indexes: cells of
    `cell` pixels between bars of `bar`, each mark 1 pixel wide and `inset`
    pixels clear of the bars."""
    size = 3 * cell + 2 * bar
    rows = [[WHITE] * size for _ in range(size)]
    for start in (cell, 2 * cell + bar):
        for a in range(start, start + bar):
            for b in range(size):
                rows[a][b] = BLACK
                rows[b][a] = BLACK
    mark = cell - 2 * inset
    for n, kind in enumerate(MARKS):
        left = (n % 3) * (cell + bar) + inset
        top = (n // 3) * (cell + bar) + inset
        pixels = cross_pixels(mark) if kind == "X" else ring_pixels(mark, cut)
        for x, y in pixels:
            rows[top + y][left + x] = BLACK
    return rows


def scaled(rows, factor):
    return [[index for index in row for _ in range(factor)]
            for row in rows for _ in range(factor)]


def hicolor_picture(size):
    how, value = HICOLOR[size]
    return scaled(picture(), value) if how == "scale" else picture(*value)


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

    size = len(rows)
    raw = bytearray()
    for row in rows:
        raw.append(0)  # no filter
        for index in row:
            raw.extend(PALETTE[index])
    # 8-bit RGB, no interlace; a plain truecolour file keeps every reader happy.
    ihdr = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr)
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


def main():
    parser = argparse.ArgumentParser(description="Draws the Ternio icon.")
    parser.add_argument("--hicolor", metavar="DIR",
                        help="write the desktop icons into DIR instead of the program icon")
    parser.add_argument("--name", default="ternio", help="file name of the desktop icons")
    args = parser.parse_args()

    if args.hicolor:
        for size in HICOLOR:
            folder = os.path.join(args.hicolor, f"{size}x{size}", "apps")
            os.makedirs(folder, exist_ok=True)
            write(os.path.join(folder, args.name + ".png"), png_bytes(hicolor_picture(size)))
        return

    here = os.path.dirname(os.path.abspath(__file__))
    rows = picture()
    write(os.path.join(here, "Ternio.ico"), ico_bytes(rows))
    write(os.path.join(here, "ternio.png"), png_bytes(rows))


if __name__ == "__main__":
    main()
