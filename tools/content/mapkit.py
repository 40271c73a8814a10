"""Building blocks of the maps: solid boxes that collide and draw, drawn-only trim, buildings
with window rows, and the common props. Every position is the centre of the box on the ground
plan; heights are measured from the ground (y = 0) unless said otherwise."""

import math

from jsonfmt import vec

TEXTURES = "Texture/Map/"  # the maps' tiling textures (see textures.py)


def renderer(colour, mesh="box", texture=None, tiling=None):
    c = {"type": "MeshRenderer", "mesh": mesh, "color": vec(*colour)}
    if texture:
        c["texture"] = texture
    if tiling:
        c["textureScale"] = vec(*tiling)
    return c


def solid(name, x, z, w, h, d, colour, y=0.0, yaw=0.0, mesh="box", tag=None, texture=None, tile=3.0):
    """A box standing on height y: it collides (a box collider of its own size) and draws, with
    its texture repeated every `tile` units."""
    node = {"name": name, "position": vec(x, y + h / 2, z)}
    if yaw:
        node["rotation"] = vec(0, yaw, 0)
    node["scale"] = vec(w, h, d)
    if tag:
        node["tag"] = tag
    look = renderer(colour, mesh, TEXTURES + texture, (max(w, d) / tile, h / tile)) if texture else renderer(colour, mesh)
    node["components"] = [{"type": "BoxCollider"}, look]
    return node


def trim(name, x, y, z, w, h, d, colour, yaw=0.0, mesh="box", texture=None, tiling=None):
    """Drawn only: window rows, road marks, roof clutter. The centre is given in full."""
    node = {"name": name, "position": vec(x, y, z)}
    if yaw:
        node["rotation"] = vec(0, yaw, 0)
    node["scale"] = vec(w, h, d)
    node["components"] = [renderer(colour, mesh, TEXTURES + texture if texture else None, tiling)]
    return node


def group(name, children, x=0.0, z=0.0, yaw=0.0):
    node = {"name": name}
    if x or z:
        node["position"] = vec(x, 0, z)
    if yaw:
        node["rotation"] = vec(0, yaw, 0)
    node["children"] = children
    return node


WINDOW = (0.13, 0.17, 0.22)


def building(name, x, z, w, d, h, colour, window=WINDOW, floor=3.0, roof=None, door_side="S", texture="plaster"):
    """A closed block with a row of windows on every floor of each face, a parapet and a door."""
    parts = [solid("Body", 0, 0, w, h, d, colour, texture=texture)]
    rows = max(1, int(h // floor))
    for i in range(rows):
        y = i * floor + floor * 0.55
        if y + 0.7 > h:
            break
        parts.append(trim(f"WindowsS{i}", 0, y, -d / 2 - 0.03, w * 0.86, 1.2, 0.06, window))
        parts.append(trim(f"WindowsN{i}", 0, y, d / 2 + 0.03, w * 0.86, 1.2, 0.06, window))
        parts.append(trim(f"WindowsE{i}", w / 2 + 0.03, y, 0, 0.06, 1.2, d * 0.86, window))
        parts.append(trim(f"WindowsW{i}", -w / 2 - 0.03, y, 0, 0.06, 1.2, d * 0.86, window))
    edge = roof or tuple(c * 0.8 for c in colour)
    parts.append(trim("Parapet", 0, h + 0.25, 0, w + 0.3, 0.5, d + 0.3, edge))
    door = {"S": (0, -d / 2 - 0.05, 1.8, 0.1), "N": (0, d / 2 + 0.05, 1.8, 0.1),
            "E": (w / 2 + 0.05, 0, 0.1, 1.8), "W": (-w / 2 - 0.05, 0, 0.1, 1.8)}[door_side]
    parts.append(trim("Door", door[0], 1.1, door[1], door[2], 2.2, door[3], (0.22, 0.15, 0.1)))
    return group(name, parts, x, z)


def tree(name, x, z, trunk=(0.35, 0.25, 0.15), crown=(0.2, 0.42, 0.18), height=4.0):
    return group(name, [
        solid("Trunk", 0, 0, 0.4, height, 0.4, trunk, mesh="cylinder"),
        trim("Crown", 0, height + 0.6, 0, 3.0, 2.4, 3.0, crown, mesh="sphere"),
    ], x, z)


def palm(name, x, z):
    return group(name, [
        solid("Trunk", 0, 0, 0.35, 6.0, 0.35, (0.5, 0.38, 0.24), mesh="cylinder"),
        trim("FrondsA", 0, 6.1, 0, 4.5, 0.25, 1.0, (0.25, 0.45, 0.15)),
        trim("FrondsB", 0, 6.1, 0, 1.0, 0.25, 4.5, (0.22, 0.4, 0.13)),
        trim("Dates", 0, 5.8, 0, 0.7, 0.5, 0.7, (0.45, 0.3, 0.12), mesh="sphere"),
    ], x, z)


def car_wreck(name, x, z, yaw, colour):
    return group(name, [
        solid("Body", 0, 0, 1.9, 1.0, 4.3, colour, y=0.25),
        trim("Cabin", 0, 1.55, -0.2, 1.7, 0.6, 2.2, tuple(c * 0.7 for c in colour)),
        trim("Glass", 0, 1.55, -0.2, 1.72, 0.45, 2.0, (0.15, 0.2, 0.25)),
        trim("WheelFL", -0.9, 0.35, 1.35, 0.3, 0.7, 0.7, (0.08, 0.08, 0.08), mesh="cylinder"),
        trim("WheelFR", 0.9, 0.35, 1.35, 0.3, 0.7, 0.7, (0.08, 0.08, 0.08), mesh="cylinder"),
        trim("WheelBL", -0.9, 0.35, -1.35, 0.3, 0.7, 0.7, (0.08, 0.08, 0.08), mesh="cylinder"),
        trim("WheelBR", 0.9, 0.35, -1.35, 0.3, 0.7, 0.7, (0.08, 0.08, 0.08), mesh="cylinder"),
    ], x, z, yaw)


def barrier(name, x, z, yaw=0.0, colour=(0.72, 0.72, 0.68), stripe=(0.8, 0.15, 0.12)):
    """A concrete road block, knee to waist high: cover to crouch behind."""
    return group(name, [
        solid("Block", 0, 0, 2.4, 1.0, 0.6, colour, texture="concrete", tile=1.2),
        trim("Stripe", 0, 0.75, 0, 2.42, 0.15, 0.62, stripe),
    ], x, z, yaw)


def sandbags(name, x, z, yaw=0.0, length=3.0, colour=(0.55, 0.5, 0.36)):
    return group(name, [
        solid("Bags", 0, 0, length, 1.1, 0.8, colour, texture="sandbags", tile=1.1),
        trim("TopRow", 0, 1.2, 0, length - 0.4, 0.2, 0.6, tuple(c * 0.9 for c in colour)),
    ], x, z, yaw)


def yaw_towards(fx, fz, tx, tz):
    """Yaw in degrees that turns +Z from (fx, fz) towards (tx, tz), clockwise seen from above."""
    return round(math.degrees(math.atan2(tx - fx, tz - fz)), 1)
