#!/usr/bin/env python3
"""Draws the desktop icon files from the program's own icon resource.

Reads resources/findicon.bmp (32 x 32, 32 bits with alpha, written by resources/make_art.py) and
writes into packaging/icons/:

  trawler.svg        the scalable icon: the same pixels as squares on a 32 x 32 grid, each row's
                     runs of one colour merged into one rectangle
  trawler-N.png      N x N for N in 16 22 24 32 48 64 128 256: whole multiples of 32 repeat each
                     pixel; other sizes average the covered area (alpha-weighted colour)

Run it by hand after changing the icon (python3 scripts/make_icons.py) and commit the files; the
build installs the committed files and never runs this script. The output is deterministic.
"""

import os
import struct
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOURCE = os.path.join(ROOT, "resources", "findicon.bmp")
OUT = os.path.join(ROOT, "packaging", "icons")
SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


def read_bmp(path):
    """Returns (width, height, rows) with rows[y][x] = (r, g, b, a), row 0 at the top."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:2] != b"BM":
        raise SystemExit(f"{path}: not a BMP file")
    offset = struct.unpack_from("<I", data, 10)[0]
    width, height, _, bits = struct.unpack_from("<iiHH", data, 18)
    if bits != 32:
        raise SystemExit(f"{path}: {bits} bits per pixel, 32 expected")
    top_down = height < 0
    height = abs(height)
    rows = []
    for y in range(height):
        start = offset + y * width * 4
        rows.append([tuple(data[start + 4 * x + i] for i in (2, 1, 0, 3)) for x in range(width)])
    if not top_down:
        rows.reverse()
    return width, height, rows


def write_svg(width, height, rows, path):
    parts = [
        '<?xml version="1.0" encoding="UTF-8"?>\n',
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width * 8}" height="{height * 8}" '
        f'viewBox="0 0 {width} {height}" shape-rendering="crispEdges">\n',
    ]
    for y, row in enumerate(rows):
        x = 0
        while x < width:
            colour = row[x]
            end = x + 1
            while end < width and row[end] == colour:
                end += 1
            r, g, b, a = colour
            if a:
                opacity = "" if a == 255 else f' fill-opacity="{a / 255:.3f}"'
                parts.append(f'<rect x="{x}" y="{y}" width="{end - x}" height="1" '
                             f'fill="#{r:02x}{g:02x}{b:02x}"{opacity}/>\n')
            x = end
    parts.append("</svg>\n")
    with open(path, "w", encoding="ascii") as f:
        f.write("".join(parts))


def scale(width, height, rows, size):
    """Area-averaged resampling to SIZE x SIZE; colours weighted by their alpha."""
    out = []
    for ty in range(size):
        y0, y1 = ty * height / size, (ty + 1) * height / size
        line = []
        for tx in range(size):
            x0, x1 = tx * width / size, (tx + 1) * width / size
            total = [0.0, 0.0, 0.0, 0.0]
            for sy in range(int(y0), min(height, int(y1 + 0.999999))):
                hy = min(y1, sy + 1) - max(y0, sy)
                for sx in range(int(x0), min(width, int(x1 + 0.999999))):
                    w = hy * (min(x1, sx + 1) - max(x0, sx))
                    if w <= 0:
                        continue
                    r, g, b, a = rows[sy][sx]
                    total[0] += r * a * w
                    total[1] += g * a * w
                    total[2] += b * a * w
                    total[3] += a * w
            area = (x1 - x0) * (y1 - y0)
            alpha = total[3] / area
            if total[3] > 0:
                pixel = tuple(round(total[i] / total[3]) for i in range(3)) + (round(alpha),)
            else:
                pixel = (0, 0, 0, 0)
            line.append(pixel)
        out.append(line)
    return out


def write_png(rows, path):
    height, width = len(rows), len(rows[0])
    raw = b"".join(b"\0" + bytes(v for pixel in row for v in pixel) for row in rows)

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def main():
    width, height, rows = read_bmp(SOURCE)
    os.makedirs(OUT, exist_ok=True)
    write_svg(width, height, rows, os.path.join(OUT, "trawler.svg"))
    for size in SIZES:
        write_png(scale(width, height, rows, size), os.path.join(OUT, f"trawler-{size}.png"))


if __name__ == "__main__":
    main()
