#!/usr/bin/env python3
"""Draws the game's icon, a spinning saw on the title yellow, in the desktop's icon sizes:
assets/icons/NxN/korvex.png for each N in SIZES (or into the folder given as the argument).
Standard library only."""
import math
import os
import struct
import sys
import zlib

SIZES = (16, 22, 24, 32, 48, 64, 128, 256, 512)
DESIGN = 256.0  # the size the shapes below are measured at
YELLOW = (255, 204, 31)
INK = (20, 20, 28)
STEEL = (190, 196, 206)
GREEN = (115, 199, 82)


def inside_rounded_square(x, y, radius):
    cx = min(max(x, radius), DESIGN - radius)
    cy = min(max(y, radius), DESIGN - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius


def colour(x, y):
    """The colour at a point of the 256-unit design, or None outside the rounded square."""
    if not inside_rounded_square(x, y, 48):
        return None
    dx, dy = x - DESIGN / 2, y - DESIGN / 2
    r = math.hypot(dx, dy)
    angle = math.atan2(dy, dx)
    teeth = 12
    tooth = (angle / (2 * math.pi) * teeth) % 1.0  # 0..1 along one tooth, a sawtooth edge
    edge = 84 + 22 * (1.0 - tooth)
    if r < 18:
        return INK
    if r < 30:
        return GREEN
    if r < edge - 8:
        return STEEL
    if r < edge:
        return INK
    return YELLOW


def pixel(x, y, size):
    """One pixel of a `size`-pixel icon, averaged over a grid of samples so small sizes stay smooth."""
    samples = max(1, min(4, 1024 // size))
    scale = DESIGN / size
    total = [0, 0, 0]
    covered = 0
    for sy in range(samples):
        for sx in range(samples):
            c = colour((x + (sx + 0.5) / samples) * scale, (y + (sy + 0.5) / samples) * scale)
            if c is not None:
                covered += 1
                total = [t + v for t, v in zip(total, c)]
    if covered == 0:
        return (0, 0, 0, 0)
    alpha = round(255 * covered / (samples * samples))
    return tuple(round(t / covered) for t in total) + (alpha,)


def png(width, height, rows):
    raw = b"".join(b"\x00" + bytes(c for p in row for c in p) for row in rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


if __name__ == "__main__":
    root = sys.argv[1] if len(sys.argv) > 1 else "assets/icons"
    for size in SIZES:
        folder = os.path.join(root, f"{size}x{size}")
        os.makedirs(folder, exist_ok=True)
        rows = [[pixel(x, y, size) for x in range(size)] for y in range(size)]
        with open(os.path.join(folder, "korvex.png"), "wb") as f:
            f.write(png(size, size, rows))
