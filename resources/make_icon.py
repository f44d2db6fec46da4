#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Ternio team
# SPDX-License-Identifier: MIT

# Draws the program icon and the desktop icons.
#
#     python3 resources/make_icon.py
# writes Ternio.ico and its PNG twin ternio.png next to this script; commit both
# after changing the picture. The program carries the .ico as it is.
#
#     python3 resources/make_icon.py --hicolor DIR --name NAME --rsvg-convert PROGRAM
# writes the desktop's icons: DIR/scalable/apps/NAME.svg, and DIR/<n>x<n>/apps/NAME.png
# for every size the menus ask for (--sizes), rendered with rsvg-convert. The
# build runs this form.
#
# The program icon is a 32x32, 16-colour image with an all-clear mask: old
# Windows shells render that format everywhere, and the picture only needs black
# and white anyway. The desktop icons show the same board on a clear background.

import argparse
import os
import struct
import subprocess
import zlib
from typing import NamedTuple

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
    """Returns the program icon's picture as rows (top first) of palette indexes."""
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


class Board(NamedTuple):
    """The desktop icon's drawing, in pixels of its size: the board of three
    `cell`s between `bar`s, a clear `margin` around it and its outer corners
    rounded by `radius`; each mark `inset` from its cell's edges and drawn with
    lines `stroke` wide."""
    size: int
    margin: int
    cell: int
    bar: int
    radius: int
    inset: int
    stroke: int


# The scalable icon. It keeps the program icon's proportions, bars half a cell wide.
SCALABLE = Board(size=256, margin=16, cell=56, bar=28, radius=14, inset=12, stroke=8)

# The same drawing fitted to the pixels of the small sizes, so that the bars
# and the board's edges fall on whole pixels and the marks stay legible. The
# larger sizes are the scalable icon scaled, which keeps them whole.
HINTED = {
    16: Board(16, margin=1, cell=4, bar=1, radius=1, inset=1, stroke=1),
    24: Board(24, margin=1, cell=6, bar=2, radius=1, inset=1, stroke=1),
    32: Board(32, margin=1, cell=8, bar=3, radius=2, inset=1, stroke=1),
    48: Board(48, margin=2, cell=12, bar=4, radius=3, inset=2, stroke=2),
    64: Board(64, margin=4, cell=14, bar=7, radius=4, inset=2, stroke=2),
}


def svg(board):
    """The board as an SVG image whose units are the pixels of its size."""
    m, c, w = board.margin, board.cell, board.bar
    side = 3 * c + 2 * w
    assert 2 * m + side == board.size, board
    lines = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{board.size}" height="{board.size}"'
        f' viewBox="0 0 {board.size} {board.size}">',
        "  <!-- Ternio: the board with crosses on the diagonal 1-5-9. Drawn by make_icon.py. -->",
        f'  <rect x="{m}" y="{m}" width="{side}" height="{side}" rx="{board.radius}" fill="#fff"/>',
    ]
    for at in (m + c, m + 2 * c + w):
        lines.append(f'  <rect x="{at}" y="{m}" width="{w}" height="{side}"/>')
        lines.append(f'  <rect x="{m}" y="{at}" width="{side}" height="{w}"/>')
    lines.append(f'  <g fill="none" stroke="#000" stroke-width="{board.stroke}" stroke-linecap="round">')
    area = c - 2 * board.inset
    # Lines end half a stroke inside the mark's area, so the round ends stay in it.
    near, far = board.stroke / 2, area - board.stroke / 2
    for n, kind in enumerate(MARKS):
        left = m + n % 3 * (c + w) + board.inset
        top = m + n // 3 * (c + w) + board.inset
        if area < 3:
            # Too small to tell a cross from a ring: the crosses, the winning
            # diagonal, stay as dots.
            if kind == "X":
                lines.append(f'    <rect x="{left}" y="{top}" width="{area}" height="{area}"'
                             ' fill="#000" stroke="none"/>')
        elif kind == "X":
            lines.append(f'    <path d="M{left + near:g} {top + near:g} L{left + far:g} {top + far:g}'
                         f' M{left + far:g} {top + near:g} L{left + near:g} {top + far:g}"/>')
        else:
            lines.append(f'    <circle cx="{left + area / 2:g}" cy="{top + area / 2:g}"'
                         f' r="{(area - board.stroke) / 2:g}"/>')
    lines += ["  </g>", "</svg>", ""]
    return "\n".join(lines)


def write_hicolor(folder, name, sizes, rsvg_convert):
    def path(kind, file_name):
        directory = os.path.join(folder, kind, "apps")
        os.makedirs(directory, exist_ok=True)
        return os.path.join(directory, file_name)

    scalable = path("scalable", name + ".svg")
    write(scalable, svg(SCALABLE).encode())
    for size in sizes:
        png = path(f"{size}x{size}", name + ".png")
        command = [rsvg_convert, "--width", str(size), "--height", str(size), "--output", png]
        if size in HINTED:
            subprocess.run(command, input=svg(HINTED[size]).encode(), check=True)
        else:
            subprocess.run(command + [scalable], check=True)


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
    parser = argparse.ArgumentParser(description="Draws the Ternio icons.")
    parser.add_argument("--hicolor", metavar="DIR",
                        help="write the desktop icons into DIR instead of the program icon")
    parser.add_argument("--name", default="ternio", help="file name of the desktop icons")
    parser.add_argument("--sizes", type=int, nargs="+", default=[16, 24, 32, 48, 64, 128, 256],
                        metavar="N", help="sizes of the desktop icons in pixels")
    parser.add_argument("--rsvg-convert", default="rsvg-convert", metavar="PROGRAM",
                        help="the program that renders the desktop icons")
    args = parser.parse_args()

    if args.hicolor:
        write_hicolor(args.hicolor, args.name, args.sizes, args.rsvg_convert)
        return

    here = os.path.dirname(os.path.abspath(__file__))
    rows = picture()
    write(os.path.join(here, "Ternio.ico"), ico_bytes(rows))
    write(os.path.join(here, "ternio.png"), png_bytes(rows))


if __name__ == "__main__":
    main()
