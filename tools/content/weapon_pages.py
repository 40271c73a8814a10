#!/usr/bin/env python3
"""Writes the weapon screens' pages (content/UIPage/weaponpanel, upgradepanel, unlockweaponpanel,
newweaponpanel) and the weapon pictures' atlas (content/UI/Weapons). Run from anywhere:

    python3 tools/content/weapon_pages.py

The outputs are committed; edit the layout here and run this again rather than editing them.
The pages are laid out in the menu's 1280 x 720 units around the screen's centre, so they keep
their places on wider phones; the weapon pictures are flat side views drawn from a few boxes."""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import jsonfmt  # noqa: E402
import pagekit  # noqa: E402

CONTENT = pathlib.Path(__file__).resolve().parents[2] / "content"

NAVY = [0.04, 0.13, 0.29, 1]
PLATE = [0.09, 0.15, 0.26, 0.92]
LIGHT = [0.84, 0.88, 0.94, 1]  # behind the dark-blue names, powers and captions
BAR_BACK = [0.05, 0.08, 0.14, 1]
BAR_NEXT = [0.55, 0.85, 0.45, 1]
BAR_NOW = [1.0, 0.62, 0.15, 1]
GREEN = [0.2, 0.62, 0.3, 1]
BLUE = [0.2, 0.45, 0.8, 1]
ORANGE = [0.92, 0.5, 0.12, 1]
GREY = [0.35, 0.4, 0.48, 1]
RED = [0.9, 0.12, 0.12, 1]
PURPLE = [0.5, 0.28, 0.72, 1]


# ---------------------------------------------------------------- widgets

node = pagekit.node


def sprite(name, w, h, depth, color, pos=None, atlas="UI/Common", sprite_name="white", sliced=False,
           box=False, children=None, extra=None, active=None):
    components = [pagekit.sprite_widget(w, h, depth, color, sprite_name, atlas, sliced)] + (extra or [])
    if box:
        components.append(pagekit.box_collider(w, h))
    return node(name, pos, components, children, active)


def bar_sprite(name, w, h, depth, color):
    """A bar's layer: a sprite cut by its fill amount from the left."""
    return node(name, None, [{"type": "UISprite", "atlas": "UI/Common", "spriteName": "white", "width": w,
                              "height": h, "depth": depth, "color": color, "spriteType": 2, "fillAmount": 1}])


def label(name, text, size, depth, pos=None, w=300, h=None, color=None, extra=None, active=None):
    c = {"type": "UILabel", "text": text, "fontSize": size, "overflow": 0, "width": w, "height": h or size + 8,
         "depth": depth}
    if color:
        c["color"] = color
    return node(name, pos, [c] + (extra or []), None, active)


def button(name, text, w, h, color, pos=None, depth=20, children=None, face=None):
    """A rounded face with its hit area and caption; `face` names the tapped child (else the group)."""
    caption = label("label", text, 26, depth + 2, w=w - 20)
    if face:
        return node(name, pos, None, [sprite(face, w, h, depth, color, atlas="UI/Menu", sprite_name="round",
                                             sliced=True, box=True, children=[caption])] + (children or []))
    return sprite(name, w, h, depth, color, pos, atlas="UI/Menu", sprite_name="round", sliced=True, box=True,
                  children=[caption] + (children or []))


def backdrop(name="bg_map", color=None):
    return sprite(name, 4000, 2000, 0, color or [0.07, 0.1, 0.16, 1])


def panel(name, depth, children, extra=None):
    return {"name": name, "layer": "UI",
            "components": [{"type": "UIPanel", "depth": depth}, {"type": "UIWidget", "width": 1280, "height": 720}]
            + (extra or []), "children": children}


def price(name, icon, color, pos, text="0"):
    """A buy group: its face "weapon_buy_back" and its price "weapon_bucks_num" beside a currency icon."""
    return node(name, pos, None, [
        sprite("weapon_buy_back", 260, 70, 20, color, atlas="UI/Menu", sprite_name="round", sliced=True, box=True),
        sprite("icon", 40, 40, 22, [1, 1, 1, 1], (-70, 0), atlas="UI/Menu", sprite_name=icon),
        label("weapon_bucks_num", text, 30, 22, (25, 0), w=150)])


# ---------------------------------------------------------------- the weapon screen

def card(seq):
    w, h = 230, 150
    return node("weapon_card_%d" % (seq + 3), (0, 0), [
        {"type": "UIWidget", "width": w, "height": h},
        {"type": "MvDragScrollView", "seq": seq},
        {"type": "UICenterOnClick"},
        {"type": "UIBoxCollider", "size": [w, h, 0]}], [
        sprite("weapon_skin_back", w, h, 14, [0.16, 0.24, 0.38, 0.95], sliced=True, atlas="UI/Menu",
               sprite_name="round"),
        sprite("weapon_gun_selected", w + 10, h + 10, 14, [0.95, 0.72, 0.2, 1], sliced=True, atlas="UI/Menu",
               sprite_name="round", children=[sprite("inner", w - 6, h - 6, 15, [0.2, 0.3, 0.48, 1],
                                                     sliced=True, atlas="UI/Menu", sprite_name="round")]),
        sprite("weapon_gun_pic", 170, 64, 17, [1, 1, 1, 1], (0, 6), atlas="UI/Weapons", sprite_name="Weapon_1"),
        label("weapon_name", "", 22, 18, (0, -52), w=w - 16),
        label("weapon_power", "", 20, 18, (0, 56), w=w - 16),
        label("weapon_new", "NEW", 18, 19, (-82, 56), w=60, color=[1, 0.35, 0.3, 1]),
        sprite("weapon_upgrade_new", 22, 22, 19, [0.3, 1, 0.4, 1], (98, 58), atlas="UI/Menu", sprite_name="plus"),
        sprite("weapon_own_unselected", 18, 18, 19, GREY, (98, -56), atlas="UI/Menu", sprite_name="round"),
        sprite("weapon_own_selected", 18, 18, 20, [0.3, 1, 0.4, 1], (98, -56), atlas="UI/Menu",
               sprite_name="round")])


def attr(name, caption, y):
    return node(name, (0, y), None, [
        label("caption", caption, 22, 12, (-175, 0), w=150, color=NAVY),
        node("weapon_damage_bar", (5, 0), None, [
            bar_sprite("weapon_attrprogress_back", 190, 18, 11, BAR_BACK),
            bar_sprite("weapon_attrprogress_mid", 190, 18, 12, BAR_NEXT),
            bar_sprite("weapon_attrprogress_front", 190, 18, 13, BAR_NOW)]),
        label("weapon_damage_info", "", 20, 12, (185, 0), w=140, color=NAVY)])


def offer(pos):
    """The limited-time offer's entrance, as on the main page."""
    return node("main_lto", pos, None, [
        sprite("main_lto_saleitem_di", 300, 64, 20, [0.75, 0.2, 0.3, 1], atlas="UI/Menu", sprite_name="round",
               sliced=True, box=True),
        sprite("main_lto_saleitem", 56, 56, 22, [1, 0.85, 0.3, 1], (-115, 0), atlas="UI/Menu",
               sprite_name="gems_icon_s", box=True),
        label("main_lto_time", "", 20, 22, (25, 0), w=220)])


def weapon_panel():
    view = (230, -30)
    grid = node("weapon_grid", None, [
        {"type": "LoopUIGrid", "cellWidth": 257, "hideInactive": True},
        {"type": "UICenterOnChild", "springStrength": 10}], [card(s) for s in range(-3, 4)])
    scroll = node("weapon_scroll", (0, 178), [
        {"type": "UIPanel", "depth": 12, "clipping": 1, "clipSize": [4000, 176], "clipSoftness": [40, 0]},
        {"type": "UIScrollView", "movement": 0, "dragEffect": 1, "restrictWithinPanel": False,
         "momentumAmount": 35}], [grid])
    return panel("weaponpanel", 10, [
        backdrop(),
        sprite("info_plate", 520, 320, 2, LIGHT, (-390, -100), atlas="UI/Menu", sprite_name="round", sliced=True),
        sprite("action_plate", 620, 110, 2, PLATE, (view[0], -268), atlas="UI/Menu", sprite_name="round",
               sliced=True),
        scroll,
        label("weapon_gun_name", "", 34, 12, (-390, 40), w=480),
        node("weapon_attr_panel", (-390, -20), None, [
            node("weapon_power", (0, 0), None, [
                label("caption", "POWER", 24, 12, (-175, 0), w=150, color=NAVY),
                label("weapon_powernum", "", 28, 12, (60, 0), w=300)]),
            attr("weapon_damage", "DAMAGE", -50),
            attr("weapon_fire", "FIRE RATE", -100),
            attr("weapon_reload", "RELOAD", -150),
            attr("weapon_clip", "CLIP SIZE", -200)]),
        node("DragGun", view, [{"type": "UIWidget", "width": 600, "height": 250, "depth": 3},
                               {"type": "UIBoxCollider", "size": [600, 250, 0]}]),
        sprite("PicGun", 420, 158, 4, [1, 1, 1, 1], view, atlas="UI/Weapons", sprite_name="Weapon_1"),
        node("weapon_lock", view, None, [
            sprite("weapon_lock_di", 600, 250, 6, [0.02, 0.03, 0.06, 0.8], box=True, children=[
                label("title", "LOCKED", 44, 8, (0, 40), w=400),
                label("hint", "TAP TO UNLOCK EARLY", 24, 8, (0, -30), w=400, color=[1, 0.85, 0.3, 1])])]),
        node("weapon_buttons", (view[0], -268), None, [
            node("weapon_unlock_button", (0, 0), None, [
                label("weapon_unlock_lv", "", 30, 22, w=520, color=[1, 0.85, 0.3, 1])]),
            button("weapon_equip_button", "EQUIP", 260, 70, GREEN, (-140, 0), face="weapon_equip_back"),
            sprite("weapon_equiped_button", 260, 70, 20, GREY, (-140, 0), atlas="UI/Menu", sprite_name="round",
                   sliced=True, children=[label("label", "EQUIPPED", 26, 22, w=240)]),
            price("weapon_bucksgems_buy", "bucks_icon_s", GREEN, (-140, 0))]),
        price("weapon_gold_buy", "gems_icon_s", BLUE, (view[0] + 140, -268)),
        node("weapon_upgrade_buttons", (view[0] + 140, -268), None, [
            sprite("weapon_upgrade", 260, 70, 20, ORANGE, atlas="UI/Menu", sprite_name="round", sliced=True,
                   box=True),
            label("weapon_lb_upgrade", "UPGRADE", 28, 22, w=240),
            label("weapon_max_level", "MAX LEVEL", 28, 22, w=240, color=[1, 0.85, 0.3, 1]),
            sprite("red_point", 24, 24, 24, RED, (118, 28), atlas="UI/Menu", sprite_name="round")]),
        button("vip_weapon", "ALL WEAPONS", 300, 64, PURPLE, (-390, -292)),
        offer((-390, -292))])


# ---------------------------------------------------------------- the upgrade screen

COMPONENTS = ["upgrade_damge", "upgrade_firerate", "upgrade_reload", "upgrade_clipsize"]


def component_button(group, index):
    x = -465 + index * 310
    return node(group, (x, -175), None, [
        node("upgrade_damage_back", (0, 0), None, [
            sprite("upgrade_item_back", 290, 96, 20, LIGHT, atlas="UI/Menu", sprite_name="round", sliced=True,
                   box=True),
            sprite("lv_strip", 200, 34, 21, [0.16, 0.24, 0.38, 1], (0, -20), atlas="UI/Menu", sprite_name="round",
                   sliced=True),
            sprite("upgrade_item_back_selected", 300, 106, 19, [0.95, 0.72, 0.2, 1], atlas="UI/Menu",
                   sprite_name="round", sliced=True)]),
        label("upgrade_damage", "", 26, 22, (0, 18), w=270),
        label("upgrade_lv_damage", "", 24, 22, (0, -20), w=270),
        node("upgrade_recommend_1", (125, 36), None, [
            sprite("upgrade_recommend", 26, 26, 24, [0.3, 1, 0.4, 1], atlas="UI/Menu", sprite_name="round")])])


def component_bar(group, caption, y, reload):
    up, gain = ("upgrade_down", "upgrade_down1") if reload else ("upgrade_up", "upgrade_up1")
    return node(group, (0, y), None, [
        label("caption", caption, 22, 12, (-205, 0), w=150),
        node("upgrade_damage_bar", (-10, 0), None, [
            bar_sprite("upgrade_attrprogress_back", 220, 18, 11, BAR_BACK),
            bar_sprite("upgrade_attrprogress_mid", 220, 18, 12, BAR_NEXT),
            bar_sprite("upgrade_attrprogress_front", 220, 18, 13, BAR_NOW)]),
        label("upgrade_damage_info", "", 20, 12, (170, 0), w=120),
        sprite(up, 18, 18, 12, [0.3, 1, 0.4, 1], (240, 0), atlas="UI/Menu", sprite_name="plus"),
        label(gain, "", 20, 12, (285, 0), w=80, color=[0.5, 1, 0.5, 1])])


def upgrade_panel():
    view = (-300, 70)

    def anchored(x):  # an anchor at a fraction of the power line's width
        return {"type": "UIAnchor", "side": 8, "container": "upgrade_attr_panel/upgrade_power",
                "relativeOffset": [x, 0]}

    return panel("upgradepanel", 10, [
        backdrop(),
        sprite("attr_plate", 600, 300, 2, PLATE, (330, 70), atlas="UI/Menu", sprite_name="round", sliced=True),
        label("upgrade_gun_name", "", 36, 12, (0, 232), w=800),
        node("DragGun", view, [{"type": "UIWidget", "width": 560, "height": 280, "depth": 3},
                               {"type": "UIBoxCollider", "size": [560, 280, 0]}]),
        sprite("PicGun", 400, 150, 4, [1, 1, 1, 1], view, atlas="UI/Weapons", sprite_name="Weapon_1"),
        node("upgrade_attr_panel", (330, 70), None, [
            node("upgrade_power", (0, 110), [{"type": "UIWidget", "width": 560, "height": 50}], [
                label("caption", "POWER", 26, 12, (-205, 0), w=150),
                label("upgrade_powernum1", "", 30, 12, w=130, extra=[anchored(-0.05)]),
                sprite("upgrade_to", 26, 26, 12, [0.3, 1, 0.4, 1], atlas="UI/Menu", sprite_name="plus",
                       extra=[anchored(0.1)]),
                label("upgrade_powernum2", "", 30, 12, (150, 0), w=130, color=[0.5, 1, 0.5, 1])]),
            component_bar("upgrade_damage", "DAMAGE", 40, False),
            component_bar("upgrade_fire", "FIRE RATE", -15, False),
            component_bar("upgrade_reload", "RELOAD", -70, True),
            component_bar("upgrade_clip", "CLIP SIZE", -125, False)]),
        *[component_button(group, i) for i, group in enumerate(COMPONENTS)],
        node("upgrade_bucks_buy", (-170, -290), None, [
            sprite("upgrade_buy_back", 260, 70, 20, GREEN, atlas="UI/Menu", sprite_name="round", sliced=True,
                   box=True),
            sprite("icon", 40, 40, 22, [1, 1, 1, 1], (-70, 0), atlas="UI/Menu", sprite_name="bucks_icon_s"),
            label("upgrade_bucks_num", "", 30, 22, (25, 0), w=150)]),
        label("upgrade_or", "OR", 26, 12, (0, -290), w=60),
        node("upgrade_gems_buy", (170, -290), None, [
            sprite("upgrade_buy_back", 260, 70, 20, BLUE, atlas="UI/Menu", sprite_name="round", sliced=True,
                   box=True),
            sprite("icon", 40, 40, 22, [1, 1, 1, 1], (-70, 0), atlas="UI/Menu", sprite_name="gems_icon_s"),
            label("upgrade_bucks_num", "", 30, 22, (25, 0), w=150)])])


# ---------------------------------------------------------------- the two dialogs

def dialog(name, title, extra, action):
    """A pop-up with the weapon's picture, its texts, the action group "unlockweapon_buy" and the
    close button."""
    return {"name": name, "layer": "UI", "components": [{"type": "UIPanel", "depth": 60}], "children": [
        sprite("bg", 4000, 2000, 0, [0, 0, 0, 0.6], box=True),
        sprite("window", 620, 400, 1, [0.16, 0.24, 0.38, 1], atlas="UI/Common", sprite_name="panel", sliced=True,
               children=[label("title", title, 36, 3, (0, 160), w=560)]),
        sprite("unlockweapon_gun_pic", 360, 136, 3, [1, 1, 1, 1], (0, 50), atlas="UI/Weapons",
               sprite_name="Weapon_1"),
        *extra,
        dict(action, position=[0, -140, 0]),
        node("unlockweapon_closepanel", (280, 170), None, [
            sprite("unlockweapon_closebutton", 56, 56, 6, [0.8, 0.2, 0.2, 1], atlas="UI/Menu", sprite_name="round",
                   box=True, children=[label("x", "X", 30, 8, w=40)])])]}


def unlock_dialog():
    buy = node("unlockweapon_buy", None, None, [
        sprite("unlockweapon_buy", 280, 70, 4, BLUE, atlas="UI/Menu", sprite_name="round", sliced=True, box=True),
        sprite("icon", 40, 40, 6, [1, 1, 1, 1], (-80, 0), atlas="UI/Menu", sprite_name="gems_icon_s"),
        label("unlockweapon_bucks_num", "", 32, 6, (25, 0), w=150)])
    return dialog("unlockweaponpanel", "UNLOCK NOW",
                  [label("hint", "Get this weapon before its level", 24, 3, (0, -50), w=560)], buy)


def new_weapon_dialog():
    check = node("unlockweapon_buy", None, None, [
        sprite("unlockweapon_buy", 280, 70, 4, GREEN, atlas="UI/Menu", sprite_name="round", sliced=True, box=True,
               children=[label("label", "CHECK IT", 28, 6, w=240)])])
    return dialog("newweaponpanel", "NEW WEAPON", [
        label("unlockweapon_gun_name", "", 30, 3, (0, -30), w=560),
        label("weapon_power", "", 26, 3, (0, -72), w=560)], check)


# ---------------------------------------------------------------- the weapon pictures

PICTURE_W, PICTURE_H = 128, 48

# Each weapon as boxes (x, y, w, h) in a 128 x 48 cell, y down: barrel, body, grip, stock, magazine.
SHAPES = {
    "Weapon_1": [(50, 14, 52, 10), (44, 12, 40, 14), (50, 24, 12, 18), (66, 24, 6, 8)],
    "Weapon_2": [(8, 16, 30, 10), (36, 12, 48, 14), (84, 14, 34, 12), (56, 26, 10, 16), (44, 26, 8, 8)],
    "Weapon_3": [(6, 18, 36, 6), (40, 12, 46, 14), (86, 14, 30, 10), (54, 26, 10, 14), (70, 26, 8, 12)],
    "Weapon_4": [(4, 18, 40, 7), (42, 12, 50, 15), (92, 12, 30, 14), (58, 27, 12, 16), (76, 27, 8, 12)],
    "Weapon_5": [(44, 13, 62, 11), (40, 11, 42, 15), (46, 26, 14, 18), (64, 26, 6, 8)],
    "Weapon_6": [(6, 16, 32, 10), (36, 11, 50, 16), (86, 13, 36, 13), (56, 27, 12, 17), (42, 27, 8, 8)],
    "Weapon_7": [(4, 18, 38, 6), (40, 12, 48, 14), (88, 13, 32, 11), (54, 26, 10, 15), (70, 26, 8, 12),
                 (50, 6, 24, 6)],
    "Weapon_8": [(2, 18, 42, 7), (42, 11, 52, 16), (94, 11, 30, 15), (60, 27, 12, 17), (78, 27, 8, 12),
                 (52, 4, 30, 7)],
}


def weapon_atlas():
    ids = sorted(SHAPES)
    w, h = PICTURE_W * 2, PICTURE_H * 4
    rows = [[(0, 0, 0, 0)] * w for _ in range(h)]
    sprites = []
    for i, weapon in enumerate(ids):
        ox, oy = (i % 2) * PICTURE_W, (i // 2) * PICTURE_H
        for bx, by, bw, bh in SHAPES[weapon]:
            for y in range(by, min(by + bh, PICTURE_H)):
                for x in range(bx, min(bx + bw, PICTURE_W)):
                    edge = y in (by, by + bh - 1) or x in (bx, bx + bw - 1)
                    rows[oy + y][ox + x] = (40, 44, 52, 255) if edge else (150, 160, 172, 255)
        sprites.append({"name": weapon, "x": ox, "y": oy, "width": PICTURE_W, "height": PICTURE_H})
    (CONTENT / "UI" / "Weapons.png").write_bytes(pagekit.png_rgba(w, h, rows))
    jsonfmt.write(CONTENT / "UI" / "Weapons.atlas.json",
                  {"image": "UI/Weapons", "width": w, "height": h, "pixelSize": 1, "sprites": sprites})


def main():
    pages = {"weaponpanel": weapon_panel(), "upgradepanel": upgrade_panel(),
             "unlockweaponpanel": unlock_dialog(), "newweaponpanel": new_weapon_dialog()}
    for name, page in pages.items():
        jsonfmt.write(CONTENT / "UIPage" / (name + ".tpl.json"), page)
    weapon_atlas()


if __name__ == "__main__":
    main()
