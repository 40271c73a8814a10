"""Writes the level list's page ("UIPage/levelmodepanel"), its warning dialog's page
("UIPage/levelwarningpanel") and their atlas ("UI/LevelMode": the three map pictures, one icon per
mission type, the star, the lock, the lock mask and the selection frame). Run from anywhere:

    python3 tools/content/level_pages.py

(generate.py runs it too.) The pages are laid out on the 720-unit-high UI root for a screen at
least 1280 units wide, which every landscape phone is; the top bar takes the top 88 units."""

import math
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import jsonfmt  # noqa: E402
import pagekit  # noqa: E402

CONTENT = pathlib.Path(__file__).resolve().parents[2] / "content"
CELL = 64  # atlas cell, pixels
COLUMNS = 8

# --- the atlas -------------------------------------------------------------------------------


def _box(x, y, x0, y0, x1, y1):
    return x0 <= x <= x1 and y0 <= y <= y1


def _disc(x, y, cx, cy, r):
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def _ring(x, y, cx, cy, r, w):
    d = math.hypot(x - cx, y - cy)
    return r - w <= d <= r


def _rounded(x, y, x0, y0, x1, y1, r):
    cx, cy = min(max(x, x0 + r), x1 - r), min(max(y, y0 + r), y1 - r)
    return _box(x, y, x0, y0, x1, y1) and (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def _star(x, y, cx=32, cy=33, outer=29, inner=12):
    angle = math.atan2(x - cx, cy - y)
    d = math.hypot(x - cx, y - cy)
    step = math.pi / 5
    a = (angle % (2 * step)) - step
    # Radius of the star's outline at this angle: a line from a tip to the next inner corner.
    t = abs(a) / step
    edge = outer * inner / (inner + (outer - inner) * t) if t < 1 else inner
    return d <= edge


WHITE = (1, 1, 1)


def _flat(shape, colour=WHITE):
    return lambda x, y: (colour + (1.0,)) if shape(x, y) else None


def _layers(*layers):
    """The first layer that covers the point gives its colour (layers listed top first)."""
    def draw(x, y):
        for layer in layers:
            c = layer(x, y)
            if c is not None:
                return c
        return None
    return draw


def _skyline(x, y):
    sky = (0.38, 0.55, 0.78, 1)
    towers = [(2, 30), (10, 18), (20, 36), (30, 12), (38, 26), (48, 8), (56, 22)]
    for x0, top in towers:
        if x0 <= x < x0 + 8 and y >= top:
            lit = (int(y) // 6 + int(x) // 3) % 3 == 0 and y > top + 3
            return (0.95, 0.85, 0.45, 1) if lit else (0.22, 0.26, 0.34, 1)
    return sky


def _dunes(x, y):
    if y < 28 - 6 * math.sin(x / 9.0):
        return (0.93, 0.72, 0.42, 1) if not _disc(x, y, 48, 12, 7) else (1, 0.95, 0.7, 1)
    shade = 0.1 * math.sin((x + 2 * y) / 6.0)
    return (0.86 + shade, 0.66 + shade, 0.36, 1)


def _battlefield(x, y):
    if y < 22:
        return (0.55, 0.58, 0.55, 1)
    if _disc(x, y, 18, 44, 8) or _disc(x, y, 46, 52, 6):
        return (0.28, 0.22, 0.16, 1)
    if _box(x, y, 30, 30, 56, 36) or _box(x, y, 36, 24, 46, 30) or _box(x, y, 44, 26, 62, 28):
        return (0.25, 0.3, 0.22, 1)  # a wrecked tank
    return (0.42, 0.4, 0.26, 1)


def _crosshair(x, y):
    return _ring(x, y, 32, 32, 24, 5) or _box(x, y, 29, 2, 35, 22) or _box(x, y, 29, 42, 35, 62) or \
        _box(x, y, 2, 29, 22, 35) or _box(x, y, 42, 29, 62, 35)


def _marked(x, y):
    return _ring(x, y, 32, 36, 20, 5) or _disc(x, y, 32, 36, 6) or \
        (abs(x - 32) <= 12 - y * 0.75 and y <= 14)  # the marker above


def _waves(x, y):
    for top in (6, 24, 42):
        d = y - top - abs(x - 32) * 0.5
        if 0 <= d <= 8 and 8 <= x <= 56:
            return True
    return False


def _magnifier(x, y):
    along = (x - 38) * 0.707 + (y - 38) * 0.707
    across = abs((x - 38) * 0.707 - (y - 38) * 0.707)
    return _ring(x, y, 26, 26, 20, 6) or (0 <= along <= 28 and across <= 5)


def _truck(x, y):
    return _box(x, y, 4, 18, 40, 44) or _box(x, y, 42, 26, 60, 44) or _disc(x, y, 16, 48, 7) or \
        _disc(x, y, 48, 48, 7)


def _helicopter(x, y):
    return _rounded(x, y, 14, 24, 46, 44, 9) or _box(x, y, 40, 30, 62, 35) or _box(x, y, 4, 14, 56, 18) or \
        _box(x, y, 28, 16, 32, 24) or _box(x, y, 16, 48, 44, 51)


def _shield(x, y):
    if y < 6 or y > 60:
        return False
    half = 26 if y < 32 else 26 * (1 - (y - 32) / 28.0) ** 0.7
    return abs(x - 32) <= half


def _shield_and_kill(x, y):
    return _shield(x, y) and not (_ring(x, y, 32, 30, 14, 4) or _box(x, y, 30, 12, 34, 48) or _box(x, y, 14, 28, 50, 32))


def _guard_vehicle(x, y):
    return _shield(x, y) and not (_box(x, y, 16, 26, 48, 38) or _disc(x, y, 22, 42, 4) or _disc(x, y, 42, 42, 4))


def _stop(x, y):
    u, v = abs(x - 32), abs(y - 32)
    octagon = u <= 28 and v <= 28 and u + v <= 40
    bar = _box(x, y, 14, 28, 50, 36)
    return octagon and not bar


def _crate(x, y):
    inside = _box(x, y, 8, 8, 56, 56)
    border = inside and not _box(x, y, 14, 14, 50, 50)
    diagonal = abs(x - y) <= 4 or abs(x + y - 64) <= 4
    return border or (inside and diagonal)


def _target(x, y):
    return _ring(x, y, 32, 32, 28, 6) or _ring(x, y, 32, 32, 16, 6) or _disc(x, y, 32, 32, 5)


def _lock(x, y):
    body = _rounded(x, y, 12, 28, 52, 60, 5)
    keyhole = _disc(x, y, 32, 40, 5) or _box(x, y, 30, 40, 34, 52)
    shackle = _ring(x, y, 32, 28, 16, 6) and y <= 28
    return (body and not keyhole) or shackle


def _mask(x, y):
    return (0.05, 0.07, 0.1, 0.62) if _rounded(x, y, 0, 0, 63, 63, 10) else None


def _frame(x, y):
    return _rounded(x, y, 0, 0, 63, 63, 12) and not _rounded(x, y, 6, 6, 57, 57, 7)


SPRITES = [
    ("mission_pic_city", _skyline, None),
    ("mission_pic_dust", _dunes, None),
    ("mission_pic_battlefield", _battlefield, None),
    ("KillAllEnemy", _flat(_crosshair), None),
    ("KillSpecificEnemy", _flat(_marked), None),
    ("Bot_WaveKill", _flat(_waves), None),
    ("Bot_FindAndKill", _flat(_magnifier), None),
    ("EliminateEscapeVehicle", _flat(_truck), None),
    ("EliminateAttackVehicle", _flat(_helicopter), None),
    ("ProtectAndKillAllEnemy", _flat(_shield_and_kill), None),
    ("ProtectVehicle", _flat(_guard_vehicle), None),
    ("StopEnemy", _flat(_stop), None),
    ("DestroyCrates", _flat(_crate), None),
    ("Bot_FreeTraining", _flat(_target), None),
    ("star", _flat(_star), None),
    ("lock", _flat(_lock), None),
    ("lock_mask", _mask, [14, 14, 14, 14]),
    ("frame", _flat(_frame), [16, 16, 16, 16]),
]


def _sample(draw, x, y):
    """Four samples a pixel, so edges come out smooth."""
    total = [0.0, 0.0, 0.0, 0.0]
    for dx in (0.25, 0.75):
        for dy in (0.25, 0.75):
            c = draw(x + dx, y + dy)
            if c is None:
                continue
            for i in range(3):
                total[i] += c[i] * c[3]
            total[3] += c[3]
    a = total[3] / 4
    if a == 0:
        return (0, 0, 0, 0)
    return (total[0] / total[3], total[1] / total[3], total[2] / total[3], a)


def write_atlas(content=CONTENT):
    rows = (len(SPRITES) + COLUMNS - 1) // COLUMNS
    width, height = COLUMNS * CELL, rows * CELL
    pixels = [[(0, 0, 0, 0)] * width for _ in range(height)]
    sprites = []
    for n, (name, draw, border) in enumerate(SPRITES):
        ox, oy = (n % COLUMNS) * CELL, (n // COLUMNS) * CELL
        for y in range(CELL):
            for x in range(CELL):
                pixels[oy + y][ox + x] = _sample(draw, x, y)
        sprite = {"name": name, "x": ox, "y": oy, "width": CELL, "height": CELL}
        if border:
            sprite["border"] = border
        sprites.append(sprite)
    (content / "UI").mkdir(parents=True, exist_ok=True)
    (content / "UI" / "LevelMode.png").write_bytes(pagekit.png_rgba(width, height, pixels, unit=True))
    jsonfmt.write(content / "UI" / "LevelMode.atlas.json",
                  {"image": "UI/LevelMode", "width": width, "height": height, "pixelSize": 1, "sprites": sprites})


# --- page pieces -----------------------------------------------------------------------------

PLATE = (0.14, 0.17, 0.25, 0.97)
TEXT = (1, 1, 1, 1)
GOLDEN = (1, 0.85, 0.25, 1)


def node(name, components=(), children=(), position=None):
    # This page's layout reads best with the position last, so it keeps its own argument order.
    return pagekit.node(name, position, list(components), list(children))


def sprite(width, height, depth, sprite_name="white", atlas="UI/Menu", colour=(1, 1, 1, 1), sliced=False):
    return pagekit.sprite_widget(width, height, depth, list(colour), sprite_name, atlas, sliced)


def label(text, size, width, depth, colour=TEXT):
    return {"type": "UILabel", "text": text, "fontSize": size, "overflow": 1, "width": width,
            "height": int(size * 1.3), "depth": depth, "color": list(colour)}


collider = pagekit.box_collider


def button(name, caption, width, height, colour, depth, position=None, size=34):
    """A plate with its caption that takes taps."""
    return node(name, [sprite(width, height, depth, "round", colour=colour, sliced=True), collider(width, height)],
                [node("label", [label(caption, size, width - 20, depth + 2)])], position)


# --- the level list --------------------------------------------------------------------------

TILE = 170
TILE_GAP = 22
GRID_LEFT = -610  # left edge of the first column
GRID_TOP = 190    # top edge of the first row


def tile_position(i):
    col, row = i % 4, i // 4
    return (GRID_LEFT + TILE / 2 + col * (TILE + TILE_GAP), GRID_TOP - TILE / 2 - row * (TILE + TILE_GAP))


def tile(i):
    lm = "UI/LevelMode"
    stars = [node(f"levelmode_star{s}", [sprite(38, 38, 9, "star", lm, (0.05, 0.17, 0.33, 1))],
                  position=(-44 + 44 * s, 0)) for s in range(3)]
    return node(f"levelmode_level_{i + 1}", [{"type": "UIWidget", "width": TILE, "height": TILE}], [
        node("levelmode_select", [sprite(TILE + 20, TILE + 20, 2, "frame", lm, GOLDEN, sliced=True)]),
        node("levelmode_plate", [sprite(TILE, TILE, 3, "round", colour=(0.2, 0.24, 0.32, 1), sliced=True)]),
        node("levelmode_mission_pic_black", [sprite(TILE - 14, TILE - 14, 4, "mission_pic_city", lm)]),
        node("levelmode_lv", [], [
            node("levelmode_lv_bg", [sprite(TILE - 14, 40, 5, "white", colour=(0, 0, 0, 0.55))]),
            node("levelmode_lv", [label("Lv.1", 28, 110, 8)], position=(-18, 0)),
            node("levelmode_mode", [sprite(34, 34, 8, "KillAllEnemy", lm)], position=(58, 0)),
        ], position=(0, 58)),
        node("levelmode_satr", [], [node("levelmode_star_bg", [sprite(TILE - 14, 44, 5, "white",
                                                                       colour=(0, 0, 0, 0.45))])] + stars,
             position=(0, -56)),
        node("levelmode_level_lock_mask", [sprite(TILE, TILE, 10, "lock_mask", lm, sliced=True)]),
        node("levelmode_lock", [sprite(64, 64, 11, "lock", lm)]),
        node("levelmode_level_select", [{"type": "UIWidget", "width": TILE, "height": TILE, "depth": 12},
                                        collider(TILE, TILE)]),
    ], tile_position(i))


def drag_area(i, x, y, width, height):
    """An invisible area under the tiles that turns the page when dragged across."""
    return node(f"drag{i}", [{"type": "UIWidget", "width": width, "height": height, "depth": 1},
                             collider(width, height)], position=(x, y))


def detail():
    lm = "UI/LevelMode"
    return node("levelmode_mission_panel", [sprite(430, 560, 2, "round", colour=PLATE, sliced=True)], [
        node("levelmode_mission_target", [], [
            node("bg_lv", [sprite(160, 44, 4, "round", colour=(0.9, 0.45, 0.12, 1), sliced=True)], [
                node("lb_lv", [label("LV. 1", 30, 150, 6)]),
            ], position=(0, 240)),
            node("levelmode_mission_pic", [sprite(390, 150, 4, "mission_pic_city", lm)], position=(0, 130)),
            node("levelmode_mission_target_icon", [sprite(48, 48, 5, "KillAllEnemy", lm, GOLDEN)],
                 position=(-175, 25)),
            node("levelmode_mission_target", [label("KILL 4 TERRORISTS", 24, 330, 5)], position=(25, 25)),
        ]),
        node("levelmode_reword", [], [
            node("caption_cost", [label("ENERGY", 22, 150, 5, (0.7, 0.75, 0.85, 1))], position=(-100, -35)),
            node("icon_energy", [sprite(36, 36, 5, "energy_icon")], position=(-140, -75)),
            node("levelmode_cost_st", [label("-2", 30, 110, 5)], position=(-80, -75)),
            node("caption_reward", [label("REWARD", 22, 180, 5, (0.7, 0.75, 0.85, 1))], position=(100, -35)),
            node("icon_cash", [sprite(36, 36, 5, "bucks_icon_s")], position=(14, -75)),
            node("levelmode_num_reward", [label("200~400", 30, 150, 5, GOLDEN)], position=(118, -75)),
        ]),
        node("levelmode_gun", [], [
            node("caption_power", [label("WEAPON POWER", 22, 200, 5, (0.7, 0.75, 0.85, 1))], position=(-90, -135)),
            node("levelmode_num_damage", [label("100/100", 30, 170, 5)], position=(110, -135)),
        ]),
        node("levelmode_mission_play", [], [
            node("levelmode_mission_play", [], [
                button("levelmode_yellow", "START", 300, 84, (0.95, 0.7, 0.1, 1), 6, size=40),
            ], position=(0, -220)),
            node("levelmode_gun_upgrade", [], [
                button("levelmode_green", "UPGRADE", 300, 84, (0.2, 0.65, 0.3, 1), 6, size=40),
            ], position=(0, -220)),
        ]),
    ], position=(390, -40))


def page_button(name, caption, x):
    return node(name, [], [button(f"{name}_dark", caption, 150, 64, (0.25, 0.4, 0.6, 1), 6)], position=(x, -300))


def level_list():
    grid_width = 4 * TILE + 3 * TILE_GAP
    grid_height = 2 * TILE + TILE_GAP
    centre_x = GRID_LEFT + grid_width / 2
    return node("levelmodepanel", [{"type": "UIPanel", "depth": 10}, {"type": "UIWidget", "width": 1280,
                                                                     "height": 720}], [
        node("bg", [sprite(4000, 2000, 0, colour=(0.07, 0.09, 0.13, 1))]),
        node("levelmode_star", [], [
            node("icon", [sprite(40, 40, 5, "star", "UI/LevelMode", (1, 0.92, 0.02, 1))], position=(-60, 0)),
            node("levelmode_star_count", [label("0/75", 32, 130, 5)], position=(20, 0)),
        ], position=(centre_x, 235)),
        drag_area(0, centre_x, GRID_TOP - grid_height / 2, grid_width + 30, grid_height + 30),  # under the tiles
        drag_area(1, centre_x, GRID_TOP - grid_height - 50, grid_width, 60),  # below them
        drag_area(2, centre_x, -300, grid_width - 340, 64),  # between the page buttons
        drag_area(3, GRID_LEFT + grid_width + 20, GRID_TOP - grid_height / 2, 24, grid_height),  # beside them
        page_button("levelmode_last", "< PREV", GRID_LEFT + 75),
        page_button("levelmode_next", "NEXT >", GRID_LEFT + grid_width - 75),
        detail(),
    ] + [tile(i) for i in range(8)])


# --- the warning dialog ----------------------------------------------------------------------

def level_warning():
    return node("levelwarningpanel", [{"type": "UIPanel", "depth": 60}], [
        node("bg", [sprite(4000, 2000, 0, colour=(0, 0, 0, 0.6)), collider(4000, 2000)]),
        node("window", [sprite(640, 380, 2, "round", colour=PLATE, sliced=True)]),
        node("title", [label("YOUR WEAPON IS TOO WEAK", 34, 580, 5, GOLDEN)], position=(0, 130)),
        node("text", [label("Weapon power against this mission:", 24, 560, 5)], position=(0, 70)),
        node("levelwarning_num_damage", [label("80/100", 44, 300, 5)], position=(0, 15)),
        node("levelwarning_start", [], [
            button("levelwarning_buy_back", "START ANYWAY", 250, 80, (0.95, 0.7, 0.1, 1), 6, size=30),
        ], position=(-140, -110)),
        node("levelwarning_weapon_buttons", [], [
            button("levelwarning_upgrade", "UPGRADE", 250, 80, (0.2, 0.65, 0.3, 1), 6, size=30),
        ], position=(140, -110)),
        node("levelwarning_weapon_buttons_red", [], [
            button("levelwarning_upgrade", "UPGRADE WEAPON", 320, 80, (0.2, 0.65, 0.3, 1), 6, size=30),
        ], position=(0, -110)),
        node("levelwarning_closepanel", [], [
            node("levelwarning_closebutton", [sprite(64, 64, 6, "round", colour=(0.75, 0.2, 0.2, 1), sliced=True),
                                              collider(64, 64)],
                 [node("label", [label("X", 34, 50, 8)])]),
        ], position=(290, 160)),
    ])


def write_pages(content=CONTENT):
    jsonfmt.write(content / "UIPage" / "levelmodepanel.tpl.json", level_list())
    jsonfmt.write(content / "UIPage" / "levelwarningpanel.tpl.json", level_warning())


def main():
    write_atlas()
    write_pages()
    print("level list and warning pages, LevelMode atlas")


if __name__ == "__main__":
    main()
