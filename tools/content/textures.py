"""Small tiling textures for the maps, drawn here from seeded noise so they come out the same
on every run. They are light grey: the renderer multiplies them by each part's colour, so one
texture serves every tint of its material."""

import math
import random
import struct
import zlib

SIZE = 64


def png(pixels, size=SIZE):
    """An 8-bit RGB PNG of size x size from rows of (r, g, b) in 0..1."""
    raw = b"".join(b"\x00" + bytes(int(max(0, min(1, c)) * 255 + 0.5) for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def value_noise(seed, cells):
    """Smooth noise that tiles: a grid of random values, blended with a smooth step."""
    rng = random.Random(seed)
    grid = [[rng.random() for _ in range(cells)] for _ in range(cells)]

    def at(x, y):
        fx, fy = x * cells / SIZE, y * cells / SIZE
        x0, y0 = int(fx) % cells, int(fy) % cells
        x1, y1 = (x0 + 1) % cells, (y0 + 1) % cells
        tx, ty = fx - int(fx), fy - int(fy)
        tx, ty = tx * tx * (3 - 2 * tx), ty * ty * (3 - 2 * ty)
        top = grid[y0][x0] * (1 - tx) + grid[y0][x1] * tx
        bottom = grid[y1][x0] * (1 - tx) + grid[y1][x1] * tx
        return top * (1 - ty) + bottom * ty
    return at


def grey(f):
    return [[(v, v, v) for v in (f(x, y) for x in range(SIZE))] for y in range(SIZE)]


def speckled(seed, base, spread, cells=8, grain=0.06):
    rng = random.Random(seed + 1)
    noise = value_noise(seed, cells)
    return lambda x, y: base + spread * (noise(x, y) - 0.5) + grain * (rng.random() - 0.5)


def asphalt():
    return grey(speckled(1, 0.86, 0.16, cells=16, grain=0.14))


def sand():
    ripples = value_noise(5, 4)
    return grey(lambda x, y: 0.9 + 0.06 * math.sin((y + 6 * ripples(x, y)) * 2 * math.pi * 4 / SIZE)
                + 0.05 * (ripples(x, y) - 0.5))


def mud():
    a, b = value_noise(7, 4), value_noise(8, 16)
    return grey(lambda x, y: 0.78 + 0.22 * a(x, y) + 0.08 * (b(x, y) - 0.5))


def plaster():
    return grey(speckled(11, 0.9, 0.14, cells=4, grain=0.04))


def concrete():
    base = speckled(13, 0.9, 0.08, cells=16, grain=0.08)
    return grey(lambda x, y: base(x, y) - (0.12 if x % 32 == 0 or y % 32 == 0 else 0.0))


def brick():
    noise = speckled(17, 0.9, 0.12, cells=16, grain=0.08)
    rows, width = 8, 16

    def at(x, y):
        row = y // (SIZE // rows)
        shift = (width // 2) * (row % 2)
        mortar = y % (SIZE // rows) == 0 or (x + shift) % width == 0
        return 0.98 if mortar else noise(x, y) - 0.06 * ((x + shift) // width % 3)
    return grey(at)


def tiles():
    noise = speckled(19, 0.9, 0.06, cells=8)
    return grey(lambda x, y: 0.7 if x % 16 == 0 or y % 16 == 0 else noise(x, y))


def sandbags():
    noise = speckled(23, 0.88, 0.08, cells=16)

    def at(x, y):
        row = y // 16
        u = ((x + 16 * (row % 2)) % 32) / 32.0
        v = (y % 16) / 16.0
        bulge = math.sin(u * math.pi) * math.sin(v * math.pi)
        return noise(x, y) * (0.75 + 0.25 * bulge)
    return grey(at)


TEXTURES = {"asphalt": asphalt, "sand": sand, "mud": mud, "plaster": plaster, "concrete": concrete,
            "brick": brick, "tiles": tiles, "sandbags": sandbags}
FOLDER = "Texture/Map/"


def write_all(content):
    for name, draw in TEXTURES.items():
        path = content / (FOLDER + name + ".png")
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(png(draw()))
    return len(TEXTURES)
