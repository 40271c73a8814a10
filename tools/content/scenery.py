"""The maps' living scenery: the drifting cloud sky dome, flags waving on the walls, tree cards
beyond the walls that turn with the player's view, and on the battlefield a smoke plume sized
for its wreck. Each map gets one "Scenery" group of its own; the meshes of the flag cloth, the
tree card and the dome and the cloud texture are written beside the other map content."""

import json
import math
import random

import jsonfmt
import textures
from jsonfmt import vec

FLAG_LENGTH, FLAG_HEIGHT = 1.5, 1.0  # the cloth, metres: along the fly (local x) and the hoist (local z)
FLAG_CELLS = (12, 8)

# name: (map size, wall height, flag colours, tree colour, tree card count, smoke plume)
MAPS = {
    "Scene_city": (120, 9.0, [(0.75, 0.12, 0.1), (0.15, 0.25, 0.6)], (0.2, 0.42, 0.18), 8, None),
    "Scene_sand": (160, 10.0, [(0.1, 0.45, 0.2)], (0.32, 0.44, 0.2), 6, None),
    "Scene_war": (180, 5.0, [(0.7, 0.62, 0.2), (0.35, 0.4, 0.25)], (0.28, 0.3, 0.2), 10, (40, -30)),
}


def grid(origin, right, up, cells):
    """Positions, uvs and triangles of a grid, front facing away from right x up (the built-in
    shapes' winding), with a back copy of its own so the cloth shows from both sides."""
    nx, ny = cells
    positions, uvs, indices = [], [], []
    for side in (0, 1):
        first = len(positions)
        for j in range(ny + 1):
            for i in range(nx + 1):
                u, v = i / nx, j / ny
                positions.append([origin[k] + right[k] * u + up[k] * v for k in range(3)])
                uvs.append([u, v])
        row = nx + 1
        for j in range(ny):
            for i in range(nx):
                a = first + j * row + i
                quads = [(a, a + 1, a + row + 1), (a, a + row + 1, a + row)]
                for tri in quads:
                    indices.extend(tri if side == 0 else tri[::-1])
    return positions, uvs, indices


def mesh(positions, uvs, indices):
    flat = lambda rows: [jsonfmt.r(c, 4) for p in rows for c in p]  # noqa: E731
    return {"positions": flat(positions), "uvs": flat(uvs), "indices": indices}


def flag_mesh():
    """The cloth lies in its local x-z plane from the pole (x = 0) out; the wave bends it."""
    return mesh(*grid((0, 0, 0), (FLAG_LENGTH, 0, 0), (0, 0, FLAG_HEIGHT), FLAG_CELLS))


def tree_card_mesh():
    """A fir's outline, three stacked tiers, 1 wide and 1 high from its foot, facing -z (towards
    a camera that looks the way the card is turned)."""
    positions, indices = [], []
    for k, (bottom, top, half) in enumerate([(0.15, 0.55, 0.5), (0.4, 0.8, 0.38), (0.62, 1.0, 0.26)]):
        positions += [[-half, bottom, 0], [0, top, 0], [half, bottom, 0]]
        indices += [3 * k, 3 * k + 1, 3 * k + 2]
    trunk = len(positions)
    positions += [[-0.05, 0, 0], [0.05, 0, 0], [0.05, 0.2, 0], [-0.05, 0.2, 0]]
    indices += [trunk, trunk + 2, trunk + 1, trunk, trunk + 3, trunk + 2]
    uvs = [[p[0] + 0.5, p[1]] for p in positions]
    return mesh(positions, uvs, indices)


def clouds_png():
    noise = textures.value_noise(77, 6)
    detail = textures.value_noise(78, 16)
    size = textures.SIZE

    def sky(x, y):
        c = max(0.0, min(1.0, (noise(x, y) * 0.8 + detail(x, y) * 0.2 - 0.5) * 2.0))
        return tuple(b + (0.95 - b) * c for b in (0.42, 0.6, 0.85))
    return textures.png([[sky(x, y) for x in range(size)] for y in range(size)])


def dome_mesh(rings=8, segments=32):
    """A half sphere of radius 1 seen from inside (its fronts face the centre), the texture laid
    on it from above so the clouds drift across the whole sky as its offset moves."""
    positions, uvs, indices = [], [], []
    for j in range(rings + 1):
        lat = math.pi / 2 * j / rings
        for i in range(segments + 1):
            lon = 2 * math.pi * i / segments
            p = [math.cos(lat) * math.sin(lon), math.sin(lat), math.cos(lat) * math.cos(lon)]
            positions.append(p)
            uvs.append([p[0] * 0.5 + 0.5, p[2] * 0.5 + 0.5])
    row = segments + 1
    for j in range(rings):
        for i in range(segments):
            a = j * row + i
            for tri in ((a, a + 1, a + row + 1), (a, a + row + 1, a + row)):
                indices.extend(inward(positions, tri))
    return mesh(positions, uvs, indices)


def inward(positions, tri):
    """The triangle wound so that its front faces the dome's centre: the side cross(b - a, c - a)
    points to is the one drawn."""
    a, b, c = (positions[k] for k in tri)
    u = [b[k] - a[k] for k in range(3)]
    v = [c[k] - a[k] for k in range(3)]
    front = [u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]]
    centre = [(a[k] + b[k] + c[k]) / 3 for k in range(3)]
    outward = sum(front[k] * centre[k] for k in range(3)) > 0
    return tri[::-1] if outward else tri


def sky_dome():
    """The sky round the whole map, beyond everything else and within the cameras' far plane:
    unlit clouds drifting slowly."""
    return {"name": "Sky", "scale": vec(700, 300, 700),
            "components": [{"type": "MeshRenderer", "mesh": "Mesh/SkyDome", "color": vec(1, 1, 1),
                            "texture": "Texture/Map/clouds", "textureScale": vec(3, 3), "lit": False},
                           {"type": "sky", "t": 1.0}]}


def flag(name, x, y, z, colour):
    """A pole standing on (x, y, z), its cloth flying from the top."""
    pole = 4.0
    return {"name": name, "position": vec(x, y, z), "children": [
        {"name": "Pole", "position": vec(0, pole / 2, 0), "scale": vec(0.12, pole, 0.12),
         "components": [{"type": "BoxCollider"},
                        {"type": "MeshRenderer", "mesh": "cylinder", "color": vec(0.7, 0.7, 0.72)}]},
        {"name": "Cloth", "position": vec(0.06, pole - FLAG_HEIGHT - 0.1, 0), "rotation": vec(-90, 0, 0),
         "components": [{"type": "MeshRenderer", "mesh": "Mesh/Flag", "color": vec(*colour)},
                        {"type": "FlagWave"}]},
    ]}


def tree_cards(size, colour, count, seed):
    """Tall tree cards in a ring outside the walls, above them on the skyline."""
    rng = random.Random(seed)
    out = []
    for i in range(count):
        angle = 2 * math.pi * (i + rng.random() * 0.5) / count
        distance = size * 0.5 + 8 + rng.random() * 6
        height = 12 + rng.random() * 6
        x, z = math.sin(angle) * distance, math.cos(angle) * distance
        out.append({"name": f"TreeCard{i + 1}", "position": vec(x, 0, z), "scale": vec(height * 0.6, height, 1),
                    "components": [{"type": "MeshRenderer", "mesh": "Mesh/TreeCard", "color": vec(*colour)},
                                   {"type": "Tree"}]})
    return out


def smoke_plume(x, z):
    """A column of smoke over a wreck: one small emitter, sized up as a whole."""
    return {"name": "SmokePlume", "position": vec(x, 2.0, z), "rotation": vec(-90, 0, 0),
            "components": [{"type": "ParticleSystem", "startLifetime": 6.0, "startSpeed": 1.2, "startSize": 0.8,
                            "endSize": 2.4, "emissionRate": 6.0, "maxParticles": 40, "coneAngle": 12.0,
                            "startColor": vec(0.25, 0.24, 0.22, 0.6)},
                           {"type": "ScaleParticle", "ScaleSize": 2.0}]}


def scenery(name, seed):
    size, wall, colours, tree_colour, cards, smoke = MAPS[name]
    half = size / 2
    children = [sky_dome()]
    spacing = size / (len(colours) + 1)
    for i, colour in enumerate(colours):
        children.append(flag(f"Flag{i + 1}", -half + spacing * (i + 1), wall, half - 1, colour))
    children += tree_cards(size, tree_colour, cards, seed)
    if smoke:
        children.append(smoke_plume(*smoke))
    return {"name": "Scenery", "children": children}


def dress(templates):
    """Adds its scenery to each map template."""
    for seed, name in enumerate(MAPS):
        templates[name]["children"].append(scenery(name, seed))


def write_mesh(path, data):
    """One array a line: a mesh is read by its numbers, not line by line."""
    path.parent.mkdir(parents=True, exist_ok=True)
    lines = [f"  {json.dumps(key)}: {json.dumps(value, separators=(',', ':'))}" for key, value in data.items()]
    path.write_text("{\n" + ",\n".join(lines) + "\n}\n", encoding="utf-8")


def write_all(content):
    write_mesh(content / "Mesh" / "Flag.mesh.json", flag_mesh())
    write_mesh(content / "Mesh" / "TreeCard.mesh.json", tree_card_mesh())
    write_mesh(content / "Mesh" / "SkyDome.mesh.json", dome_mesh())
    (content / "Texture" / "Map" / "clouds.png").write_bytes(clouds_png())
