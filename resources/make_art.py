#!/usr/bin/env python3
"""Draws Trawler's pictures and writes them as BMP files next to this script.

Run it by hand after changing a drawing (python3 resources/make_art.py) and commit the BMP files;
the build embeds the committed files and never runs this script. The output is deterministic.

  findicon.bmp       32 x 32, 32 bits with alpha: the program icon, a magnifying glass over a
                     small boat on the sea
  thing1.bmp         156 x 169, 1 bit: a trawler hauling its net, first frame of the search
  thing2.bmp         animation; second frame: the boat rides higher, the waves and the gulls move
  font_printer.bmp   20 x 20, 24 bits: the mark of a printer font (a small printer)
  font_truetype.bmp  20 x 20, 24 bits: the mark of an outline font (a hollow letter T)
"""

import math
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


class Canvas:
    """A grid of colours; (0, 0) is the top-left pixel. Shapes are filled by pixel centres."""

    def __init__(self, width, height, background):
        self.width = width
        self.height = height
        self.pixels = [[background] * width for _ in range(height)]

    def set(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour

    def fill_where(self, inside, colour):
        for y in range(self.height):
            for x in range(self.width):
                if inside(x + 0.5, y + 0.5):
                    self.pixels[y][x] = colour

    def rect(self, x0, y0, x1, y1, colour):
        """Fills the pixels x0 <= x < x1, y0 <= y < y1."""
        for y in range(max(0, y0), min(self.height, y1)):
            for x in range(max(0, x0), min(self.width, x1)):
                self.pixels[y][x] = colour

    def polygon(self, points, colour):
        self.fill_where(lambda x, y: point_in_polygon(x, y, points), colour)

    def ellipse(self, cx, cy, rx, ry, colour):
        self.fill_where(lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0, colour)

    def ring(self, cx, cy, r_outer, r_inner, colour):
        def inside(x, y):
            d = math.hypot(x - cx, y - cy)
            return r_inner <= d <= r_outer
        self.fill_where(inside, colour)

    def line(self, x0, y0, x1, y1, width, colour):
        half = width / 2.0
        self.fill_where(lambda x, y: segment_distance(x, y, x0, y0, x1, y1) <= half, colour)

    def curve(self, f, x0, x1, width, colour):
        """Strokes y = f(x) from x0 to x1."""
        previous = (x0, f(x0))
        for step in range(1, 4 * (x1 - x0) + 1):
            x = x0 + step / 4.0
            point = (x, f(x))
            self.line(previous[0], previous[1], point[0], point[1], width, colour)
            previous = point


def point_in_polygon(x, y, points):
    inside = False
    j = len(points) - 1
    for i in range(len(points)):
        xi, yi = points[i]
        xj, yj = points[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            inside = not inside
        j = i
    return inside


def segment_distance(px, py, x0, y0, x1, y1):
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((px - x0) * dx + (py - y0) * dy) / length2))
    return math.hypot(px - (x0 + t * dx), py - (y0 + t * dy))


# --- BMP writers -------------------------------------------------------------------------------

def bmp_bytes(width, height, bits, palette, rows):
    """A bottom-up BMP with a 40-byte info header; ROWS are the packed pixel rows, top first."""
    palette_bytes = b"".join(struct.pack("<BBBB", b, g, r, 0) for (r, g, b) in palette)
    offset = 14 + 40 + len(palette_bytes)
    pixel_bytes = b"".join(reversed(rows))
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixel_bytes), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, len(pixel_bytes),
                       2835, 2835, len(palette), len(palette))
    return header + info + palette_bytes + pixel_bytes


def pad_row(data):
    return data + b"\0" * (-len(data) % 4)


def write_mono(name, canvas):
    """Colour 0 is black, 1 is white."""
    rows = []
    for y in range(canvas.height):
        packed = bytearray((canvas.width + 7) // 8)
        for x in range(canvas.width):
            if canvas.pixels[y][x]:
                packed[x // 8] |= 0x80 >> (x % 8)
        rows.append(pad_row(bytes(packed)))
    save(name, bmp_bytes(canvas.width, canvas.height, 1, [(0, 0, 0), (255, 255, 255)], rows))


def write_rgb(name, canvas):
    rows = [pad_row(b"".join(struct.pack("<BBB", b, g, r) for (r, g, b) in row))
            for row in canvas.pixels]
    save(name, bmp_bytes(canvas.width, canvas.height, 24, [], rows))


def write_rgba(name, canvas):
    """Colours are (r, g, b, a), not premultiplied."""
    rows = [b"".join(struct.pack("<BBBB", b, g, r, a) for (r, g, b, a) in row)
            for row in canvas.pixels]
    save(name, bmp_bytes(canvas.width, canvas.height, 32, [], rows))


def save(name, data):
    with open(os.path.join(HERE, name), "wb") as out:
        out.write(data)


# --- The animation frames ----------------------------------------------------------------------

BLACK, WHITE = 0, 1


def draw_trawler_frame(frame):
    c = Canvas(156, 169, WHITE)
    bob = 0 if frame == 1 else -4          # the boat rides higher on the second frame
    phase = 0.0 if frame == 1 else math.pi  # and the waves move half a wavelength
    sea = 112

    def surface(x):
        return sea + 3.0 * math.sin(x / 9.0 + phase)

    # Gulls: wings up on the first frame, down on the second.
    for gx, gy in ((24, 20), (48, 12), (118, 26)):
        lift = -5 if frame == 1 else 3
        c.line(gx - 7, gy + lift, gx, gy, 1.6, BLACK)
        c.line(gx, gy, gx + 7, gy + lift, 1.6, BLACK)

    base = sea - 4 + bob
    # Hull with a white stripe and portholes.
    c.polygon([(14, base - 20), (146, base - 26), (132, base + 8), (30, base + 8)], BLACK)
    c.line(20, base - 13, 138, base - 18, 2.0, WHITE)
    for px in (52, 66, 80):
        c.ellipse(px, base - 4, 2.6, 2.6, WHITE)
    # Wheelhouse with windows, and a funnel with smoke.
    c.rect(76, base - 48, 112, base - 22, BLACK)
    c.rect(79, base - 45, 109, base - 24, WHITE)
    for wx in (82, 92, 102):
        c.rect(wx, base - 42, wx + 6, base - 34, BLACK)
    c.rect(72, base - 52, 116, base - 48, BLACK)
    c.rect(118, base - 40, 126, base - 24, BLACK)
    for i, (sx, sy, r) in enumerate(((124, base - 48, 4), (130, base - 58, 5), (138, base - 70, 6))):
        drift = (i + 1) * (2 if frame == 2 else 0)
        c.ring(sx + drift, sy, r, r - 1.6, BLACK)
    # Mast and gantry at the stern, with the warp running down to the net.
    c.line(40, base - 22, 40, base - 86, 2.4, BLACK)
    c.line(40, base - 80, 14, base - 56, 2.0, BLACK)
    c.line(40, base - 60, 62, base - 22, 1.4, BLACK)
    swing = 0 if frame == 1 else 6
    tip = (14, base - 56)
    mouth_top = (20 + swing, 132)

    # The sea: a wavy surface, a few wave strokes below it.
    c.rect(0, sea + 6, 156, 169, WHITE)
    c.curve(surface, 0, 156, 2.2, BLACK)
    for wx, wy in ((40, 124), (96, 122), (126, 140), (100, 156)):
        c.curve(lambda x, wx=wx, wy=wy: wy + 2.0 * math.sin((x - wx) / 4.0 + phase), wx - 10,
                wx + 10, 1.2, BLACK)

    # The warp from the gantry down to the net: a tapering bag of mesh with a float and a weight.
    c.line(tip[0], tip[1], mouth_top[0], mouth_top[1], 1.2, BLACK)
    net = [(mouth_top[0], mouth_top[1]), (mouth_top[0] + 40, 140 + swing // 2),
           (mouth_top[0] + 40, 150 + swing // 2), (mouth_top[0], 162)]
    c.polygon(net, WHITE)
    c.fill_where(lambda x, y: point_in_polygon(x, y, net) and
                 ((int(x) - int(y)) % 6 == 0 or (int(x) + int(y)) % 6 == 0), BLACK)
    for a, b in zip(net, net[1:] + net[:1]):
        c.line(a[0], a[1], b[0], b[1], 1.6, BLACK)
    c.ellipse(mouth_top[0], mouth_top[1], 3, 3, BLACK)
    c.rect(mouth_top[0] - 3, 160, mouth_top[0] + 4, 165, BLACK)
    return c


# --- The icon and the font marks ---------------------------------------------------------------

def draw_icon():
    clear = (0, 0, 0, 0)
    c = Canvas(32, 32, clear)
    lens = (13, 13)
    # Inside the lens: sky, sea and a small boat.
    c.fill_where(lambda x, y: math.hypot(x - lens[0], y - lens[1]) <= 10.5, (224, 240, 255, 255))
    c.fill_where(lambda x, y: math.hypot(x - lens[0], y - lens[1]) <= 10.5 and
                 y >= 15 + math.sin(x / 2.0), (32, 96, 192, 255))
    c.polygon([(5, 13), (21, 12), (19, 16.5), (7, 16.5)], (160, 24, 24, 255))
    c.rect(12, 9, 17, 13, (255, 255, 255, 255))
    c.rect(13, 10, 16, 11, (32, 32, 64, 255))
    c.line(8, 13, 8, 5, 1.0, (64, 48, 32, 255))
    # The lens ring and the handle.
    c.ring(lens[0], lens[1], 12.5, 10.3, (48, 48, 56, 255))
    c.line(22.5, 22.5, 29.5, 29.5, 4.2, (120, 72, 24, 255))
    c.line(21.5, 21.5, 23.5, 23.5, 4.6, (48, 48, 56, 255))
    write_rgba("findicon.bmp", c)


def draw_printer_mark():
    white, dark, grey, light = (255, 255, 255), (32, 32, 32), (128, 128, 128), (192, 192, 192)
    c = Canvas(20, 20, white)
    c.rect(5, 2, 15, 8, dark)        # paper going in, outlined
    c.rect(6, 3, 14, 8, white)
    c.rect(2, 8, 18, 15, dark)       # the body
    c.rect(3, 9, 17, 14, light)
    c.rect(3, 12, 17, 14, grey)
    c.rect(14, 10, 16, 11, (0, 160, 0))  # the power light
    c.rect(5, 15, 15, 18, dark)      # paper coming out
    c.rect(6, 15, 14, 17, white)
    c.rect(7, 16, 13, 17, light)     # a printed line
    write_rgb("font_printer.bmp", c)


def draw_truetype_mark():
    white, outline, fill = (255, 255, 255), (0, 96, 128), (128, 208, 224)
    c = Canvas(20, 20, white)
    # A hollow serif T: the outline of the letter drawn around its lighter fill.
    c.rect(2, 2, 18, 7, outline)
    c.rect(7, 2, 13, 18, outline)
    c.rect(5, 15, 15, 18, outline)
    c.rect(3, 3, 17, 6, fill)
    c.rect(8, 3, 12, 17, fill)
    c.rect(6, 16, 14, 17, fill)
    write_rgb("font_truetype.bmp", c)


def main():
    write_mono("thing1.bmp", draw_trawler_frame(1))
    write_mono("thing2.bmp", draw_trawler_frame(2))
    draw_icon()
    draw_printer_mark()
    draw_truetype_mark()


if __name__ == "__main__":
    main()
