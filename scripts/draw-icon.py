#!/usr/bin/env python3
"""Draws the game's icon, assets/korvex.png: a spinning saw on the title yellow. Standard library only."""
import math
import struct
import sys
import zlib

SIZE = 256
YELLOW = (255, 204, 31)
INK = (20, 20, 28)
STEEL = (190, 196, 206)
GREEN = (115, 199, 82)


def inside_rounded_square(x, y, radius):
    cx = min(max(x, radius), SIZE - radius)
    cy = min(max(y, radius), SIZE - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius


def pixel(x, y):
    if not inside_rounded_square(x + 0.5, y + 0.5, 48):
        return (0, 0, 0, 0)
    dx, dy = x + 0.5 - SIZE / 2, y + 0.5 - SIZE / 2
    r = math.hypot(dx, dy)
    angle = math.atan2(dy, dx)
    teeth = 12
    tooth = (angle / (2 * math.pi) * teeth) % 1.0  # 0..1 along one tooth, a sawtooth edge
    edge = 84 + 22 * (1.0 - tooth)
    if r < 18:
        return INK + (255,)
    if r < 30:
        return GREEN + (255,)
    if r < edge - 8:
        return STEEL + (255,)
    if r < edge:
        return INK + (255,)
    return YELLOW + (255,)


def png(width, height, rows):
    raw = b"".join(b"\x00" + bytes(c for p in row for c in p) for row in rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


if __name__ == "__main__":
    out = sys.argv[1] if len(sys.argv) > 1 else "assets/korvex.png"
    rows = [[pixel(x, y) for x in range(SIZE)] for y in range(SIZE)]
    with open(out, "wb") as f:
        f.write(png(SIZE, SIZE, rows))
