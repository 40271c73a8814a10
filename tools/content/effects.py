"""The enemy rifle's muzzle flash and tracer: the flash's texture (a soft star with its shape in
the alpha), the particle systems at the muzzle and the tracer streak's template."""

import math
import struct
import zlib

FLASH_TEXTURE = "Texture/Fx/MuzzleFlash"
FLASH_SIZE = 32


def png_rgba(pixels, size):
    """An 8-bit RGBA PNG of size x size from rows of (r, g, b, a) in 0..1."""
    raw = b"".join(b"\x00" + bytes(int(max(0, min(1, c)) * 255 + 0.5) for px in row for c in px) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def flash_pixels(size=FLASH_SIZE):
    """White with a bright core and five soft rays; the particles' colour tints it."""
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            dx, dy = (x + 0.5) / size * 2 - 1, (y + 0.5) / size * 2 - 1
            r = math.hypot(dx, dy)
            rays = 0.5 + 0.5 * math.cos(5 * math.atan2(dy, dx))
            alpha = max(0.0, 1 - r / 0.35) + max(0.0, 1 - r) * rays ** 4 * 0.8
            row.append((1.0, 1.0, 1.0, min(1.0, alpha)))
        rows.append(row)
    return rows


def write_textures(content):
    path = content / (FLASH_TEXTURE + ".png")
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(png_rgba(flash_pixels(), FLASH_SIZE))


def emitter(**settings):
    """A muzzle emitter, quiet until the weapon switches its emission on."""
    return {"type": "ParticleSystem", "playOnAwake": False, "emission": False, **settings}


def muzzle_flash():
    """The components of a gun's "firePositionTo" and its children: a flash that swells and
    fades within a few hundredths of a second, and sparks that streak forward."""
    flash = emitter(startLifetime=0.06, startSpeed=0.3, startSize=0.12, endSize=0.4, emissionRate=120,
                    maxParticles=6, coneAngle=5, startColor=[1.0, 0.85, 0.5, 1.0], texture=FLASH_TEXTURE)
    sparks = emitter(startLifetime=0.12, startSpeed=6, startSize=0.015, stretch=0.02, emissionRate=80,
                     maxParticles=8, coneAngle=20, startColor=[1.0, 0.75, 0.3, 1.0])
    return [flash], [{"name": "Sparks", "components": [sparks]}]


def bullet_track():
    """The tracer: a thin unlit streak along its up axis. The rifle stretches the root's scale
    (x and y doubled, z two hundred times) when it fires one, so it is 2 cm thick, 60 cm long."""
    return {"name": "BulletTrack", "scale": [0.01, 0.3, 0.0001], "children": [
        {"name": "Streak", "components": [
            {"type": "MeshRenderer", "mesh": "box", "color": [1.0, 0.85, 0.45, 1.0], "lit": False}]},
    ]}


def templates():
    return {"Prefabs/BulletTrack": bullet_track()}
