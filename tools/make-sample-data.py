#!/usr/bin/env python3
"""Writes the editor's sample data folder (data/): the placeholder and category
pictures, the default relief and the about logo. The catalogue itself, data/items.xml
(code page 1250), is kept as it stands and copied into any other target folder.
Usage: tools/make-sample-data.py [target folder]   (default: data/ beside tools/)"""
import math
import os
import shutil
import struct
import subprocess
import sys
import zlib

def png_bytes(w, h, pixel):
    """pixel(x, y) -> (r, g, b); a plain 8-bit RGB PNG."""
    raw = bytearray()
    for y in range(h):
        raw.append(0)
        for x in range(w):
            raw.extend(pixel(x, y))
    def chunk(tag, data):
        return (struct.pack(">I", len(data)) + tag + data +
                struct.pack(">I", zlib.crc32(tag + data) & 0xffffffff))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def bmp24_bytes(w, h, pixel):
    row = (w * 3 + 3) & ~3
    body = bytearray()
    for y in range(h - 1, -1, -1):
        line = bytearray()
        for x in range(w):
            r, g, b = pixel(x, y)
            line.extend((b, g, r))
        body.extend(line + b"\0" * (row - len(line)))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(body), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(body), 2835, 2835, 0, 0)
    return header + info + bytes(body)


def icon(shape, fg, bg=(235, 235, 225), size=48):
    c = (size - 1) / 2

    def pixel(x, y):
        dx, dy = x - c, y - c
        inside = {
            "circle": dx * dx + dy * dy <= 18 * 18,
            "square": abs(dx) <= 17 and abs(dy) <= 17,
            "tower": abs(dx) <= 8 and abs(dy) <= 20 or abs(dx) <= 14 and dy < -12,
            "diamond": abs(dx) + abs(dy) <= 20,
            "tree": (dy < 10 and abs(dx) <= (dy + 20) * 0.6) or (abs(dx) <= 3 and dy >= 10),
            "box": abs(dx) <= 18 and abs(dy) <= 12,
        }[shape]
        edge = 0 in (x, y) or size - 1 in (x, y)
        return (90, 90, 90) if edge else (fg if inside else bg)
    return png_bytes(size, size, pixel)


def placeholder(kind, size=48):
    def pixel(x, y):
        if 0 in (x, y) or size - 1 in (x, y):
            return (120, 120, 120)
        if kind == "noimg" and (abs(x - y) <= 1 or abs(x + y - size + 1) <= 1):
            return (200, 40, 40)
        if kind == "nothing" and (x // 8 + y // 8) % 2 == 0:
            return (210, 210, 210)
        return (245, 245, 245)
    return png_bytes(size, size, pixel)


def relief_pixel(x, y):
    hills = [(40, 35, 30, 1.0), (120, 40, 25, 0.8), (130, 120, 35, 0.9), (30, 130, 20, 0.6)]
    h = sum(a * math.exp(-((x - hx) ** 2 + (y - hy) ** 2) / (2 * s * s)) for hx, hy, s, a in hills)
    river_y = 80 + 18 * math.sin(x / 17.0) + 0.15 * (x - 80)
    lake = ((x - 64) / 15.0) ** 2 + ((y - 102) / 9.0) ** 2 <= 1
    if lake:
        return (40, 90, 190)
    if abs(y - river_y) <= 2 + x / 80.0:
        return (60, 120, 210)
    if abs(y - river_y) <= 4 + x / 80.0:
        return (200, 190, 140)  # river banks
    band = int(h * 8)
    if band >= 6:
        return (235, 235, 240)  # snowy tops
    shades = [(90, 150, 70), (110, 165, 80), (140, 170, 90), (160, 150, 95),
              (140, 120, 80), (120, 100, 70)]
    r, g, b = shades[band]
    if abs(h * 8 - round(h * 8)) < 0.04 and band > 0:  # contour lines
        r, g, b = r - 40, g - 40, b - 40
    return (r, g, b)


def logo_ppm(w=200, h=100):
    data = bytearray()
    for y in range(h):
        for x in range(w):
            t = x / w
            r, g, b = int(30 + 40 * t), int(60 + 80 * t), int(110 + 100 * t)
            # a hill silhouette and a sun
            if y > 70 - 20 * math.sin(x / 30.0) * math.cos(x / 55.0):
                r, g, b = 40, 90, 50
            if (x - 150) ** 2 + (y - 30) ** 2 < 15 ** 2:
                r, g, b = 250, 210, 80
            data.extend((r, g, b))
    return b"P6 %d %d 255\n" % (w, h) + bytes(data)


def main():
    data = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data"))
    target = sys.argv[1] if len(sys.argv) > 1 else data
    os.makedirs(os.path.join(target, "special_img"), exist_ok=True)
    os.makedirs(os.path.join(target, "items_img"), exist_ok=True)

    def write(rel, data):
        with open(os.path.join(target, rel), "wb") as f:
            f.write(data)

    if os.path.realpath(target) != os.path.realpath(data):
        shutil.copyfile(os.path.join(data, "items.xml"), os.path.join(target, "items.xml"))
    write("special_img/nothing.png", placeholder("nothing"))
    write("special_img/noimg.png", placeholder("noimg"))
    icons = {
        "zolnierz": ("circle", (40, 110, 200)),
        "dron": ("diamond", (60, 140, 220)),
        "koszary": ("square", (150, 100, 60)),
        "wieza": ("tower", (130, 90, 50)),
        "obcy": ("circle", (170, 40, 160)),
        "skrzynia_amunicja": ("box", (190, 150, 50)),
        "drzewo": ("tree", (40, 130, 50)),
        "kamien": ("diamond", (130, 130, 130)),
    }
    for name, (shape, colour) in icons.items():
        write("items_img/%s.png" % name, icon(shape, colour))
    write("defmap.bmp", bmp24_bytes(161, 161, relief_pixel))
    ppm = os.path.join(target, "logo.ppm")
    write("logo.ppm", logo_ppm())
    subprocess.run(["convert", ppm, "-quality", "85",
                    os.path.join(target, "developer_logo.jpg")], check=True)
    os.remove(ppm)


if __name__ == "__main__":
    main()
