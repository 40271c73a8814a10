"""The widgets every UI page generator builds its pages from (nodes, sprites, hit areas) and the
writers they save pages and atlases with, kept in one place so the pages stay alike."""
import json
import struct
import zlib


def node(name, pos=None, components=None, children=None, active=None):
    """A page node; `active` is written only when given, so most nodes keep the page default."""
    n = {"name": name}
    if active is not None:
        n["active"] = active
    if pos is not None:
        n["position"] = [pos[0], pos[1], 0]
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def sprite_widget(w, h, depth, color=None, sprite_name="white", atlas="UI/Common", sliced=False):
    """A sprite component; without a colour it keeps the atlas's own."""
    s = {"type": "UISprite", "atlas": atlas, "spriteName": sprite_name, "width": w, "height": h, "depth": depth}
    if color is not None:
        s["color"] = color
    if sliced:
        s["spriteType"] = 1
    return s


def box_collider(w, h):
    """The hit area a widget takes taps on."""
    return {"type": "UIBoxCollider", "size": [w, h, 0]}


def write_json(path, value, indent=1):
    """Pages and atlases that are kept as plain indented JSON, not in jsonfmt's layout."""
    with open(path, "w") as f:
        json.dump(value, f, indent=indent)
        f.write("\n")


def png_rgba(width, height, rows, unit=False):
    """An 8-bit RGBA PNG from rows of (r, g, b, a): bytes 0..255, or with `unit` floats in 0..1."""
    if unit:
        raw = b"".join(b"\x00" + bytes(int(max(0.0, min(1.0, c)) * 255 + 0.5) for px in row for c in px)
                       for row in rows)
    else:
        raw = b"".join(b"\x00" + bytes(v for px in row for v in px) for row in rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def write_png(path, width, height, rows):
    with open(path, "wb") as f:
        f.write(png_rgba(width, height, rows))
