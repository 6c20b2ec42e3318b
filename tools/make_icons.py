#!/usr/bin/env python3
"""Draws the program's simple placeholder icons as 32x32 BMP-based .ico files."""
import struct, sys, os

SIZE = 32

def shape(name, x, y):
    c = SIZE / 2
    if name == "logo":       # blue disc with a white antenna mast
        if 14 <= x <= 17 and 4 <= y <= 26: return (255, 255, 255)
        return (30, 80, 170) if (x - c) ** 2 + (y - c) ** 2 <= 15 ** 2 else None
    if name == "open_file":  # yellow folder
        if 6 <= y <= 9 and 3 <= x <= 14: return (210, 160, 30)
        return (240, 190, 40) if 9 <= y <= 27 and 3 <= x <= 28 else None
    if name == "save_file":  # dark blue floppy with a white label
        if 6 <= y <= 13 and 9 <= x <= 22: return (255, 255, 255)
        return (40, 60, 120) if 4 <= y <= 27 and 4 <= x <= 27 else None
    if name == "write_rvs":  # green arrow down (station to PC)
        if 4 <= y <= 16 and 13 <= x <= 18: return (30, 150, 60)
        return (30, 150, 60) if 16 <= y <= 27 and abs(x - c) <= 27 - y else None
    if name == "save_rvs":   # red arrow up (PC to station)
        if 15 <= y <= 27 and 13 <= x <= 18: return (190, 40, 40)
        return (190, 40, 40) if 4 <= y <= 15 and abs(x - c) <= y - 4 else None
    if name == "config":     # grey gear: ring with teeth
        r2 = (x - c) ** 2 + (y - c) ** 2
        if 5 ** 2 <= r2 <= 10 ** 2: return (110, 110, 110)
        return (110, 110, 110) if r2 <= 13 ** 2 and (abs(x - c) < 3 or abs(y - c) < 3) else None
    if name == "VEXL":       # red cross (exit)
        return (200, 30, 30) if abs((x - c) - (y - c)) <= 3 or abs((x - c) + (y - c)) <= 3 else None
    if name == "ok":         # green tick
        return (30, 160, 60) if (abs(y - (x + 6)) <= 2 and x <= 13) or (abs(y - (36 - x)) <= 2 and x >= 12) else None
    if name == "cancel":     # red ring with a bar
        r2 = (x - c) ** 2 + (y - c) ** 2
        return (200, 30, 30) if 10 ** 2 <= r2 <= 14 ** 2 or (abs(x - y) <= 2 and r2 <= 14 ** 2) else None
    raise ValueError(name)

def ico(name):
    pixels = bytearray()
    for row in range(SIZE - 1, -1, -1):          # BMP rows run bottom-up
        for col in range(SIZE):
            p = shape(name, col + 0.5, row + 0.5)
            pixels += bytes((p[2], p[1], p[0], 255)) if p else bytes(4)
    mask = bytes(SIZE * SIZE // 8)                # alpha carries transparency
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 32, 0, len(pixels) + len(mask), 0, 0, 0, 0)
    image = header + pixels + mask
    return struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, 1, 32, len(image), 22) + image

out = sys.argv[1] if len(sys.argv) > 1 else "resources"
for n in ["logo", "open_file", "save_file", "write_rvs", "save_rvs", "config", "VEXL", "ok", "cancel"]:
    with open(os.path.join(out, n + ".ico"), "wb") as f:
        f.write(ico(n))
