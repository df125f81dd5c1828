#!/usr/bin/env python3
"""crop.py DUMP.json SCREEN.png OUT.png: writes the part of the screenshot SCREEN.png that holds
every visible top-level window of the window dump DUMP.json, with a margin of desktop around them.

Reads 8-bit RGB or RGBA PNG files without interlacing (what the screenshot command writes) and
writes RGB."""

import json
import struct
import sys
import zlib

MARGIN = 8


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    pos, idat = 8, b""
    while pos < len(data):
        length, kind = struct.unpack_from(">I4s", data, pos)
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                raise SystemExit(f"{path}: only 8-bit RGB or RGBA without interlacing")
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                pred = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                line[i] = (line[i] + pred) & 255
        rows.append(bytes(line) if channels == 3 else
                    bytes(b for x in range(width) for b in line[x * 4:x * 4 + 3]))
        previous = line
    return width, height, rows


def write_png(path, rows, width):
    raw = b"".join(b"\0" + row for row in rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(
            ">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, len(rows), 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def main():
    dump_path, screen_path, out_path = sys.argv[1:4]
    with open(dump_path, encoding="utf-8") as f:
        windows = [w for w in json.load(f)["windows"] if w.get("visible")]
    width, height, rows = read_png(screen_path)
    left = max(0, min(w["rect"][0] for w in windows) - MARGIN)
    top = max(0, min(w["rect"][1] for w in windows) - MARGIN)
    right = min(width, max(w["rect"][2] for w in windows) + MARGIN)
    bottom = min(height, max(w["rect"][3] for w in windows) + MARGIN)
    write_png(out_path, [row[left * 3:right * 3] for row in rows[top:bottom]], right - left)


if __name__ == "__main__":
    main()
