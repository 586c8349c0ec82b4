#!/usr/bin/env python3
"""Draws the cells of the health and stamina bars into image/.

A bar is a row of these cells: filled ones up to the value, empty ones after it. One cell is
11 x 20 pixels, because the window scales every picture by (width of "A") / 11, so a cell
ends up exactly one text column wide. The cell is a solid block with a dark gap on its right
and at top and bottom, so neighbouring cells read as separate segments.

Usage: tools/make_bar_images.py [output folder]   (default: image/ beside tools/)
"""
import struct
import sys
import zlib
from pathlib import Path

WIDTH, HEIGHT = 11, 20
GAP_RIGHT, GAP_TOP, GAP_BOTTOM = 1, 4, 4
BACKGROUND = (0, 0, 0)

# picture id (the file name without ".png") -> block colour
CELLS = {
    "hitpoint_full": (214, 58, 58),
    "hitpoint_null": (70, 30, 30),
    "manapoint_full": (58, 150, 224),
    "manapoint_null": (28, 48, 72),
}


def png(width, height, pixel):
    """An 8-bit RGB PNG; pixel(x, y) gives the colour."""
    raw = bytearray()
    for y in range(height):
        raw.append(0)  # no filter
        for x in range(width):
            raw.extend(pixel(x, y))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + chunk(b"IEND", b""))


def cell(colour):
    def pixel(x, y):
        inside = x < WIDTH - GAP_RIGHT and GAP_TOP <= y < HEIGHT - GAP_BOTTOM
        return colour if inside else BACKGROUND
    return png(WIDTH, HEIGHT, pixel)


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "image"
    out.mkdir(parents=True, exist_ok=True)
    for name, colour in CELLS.items():
        (out / f"{name}.png").write_bytes(cell(colour))
        print(out / f"{name}.png")


if __name__ == "__main__":
    main()
