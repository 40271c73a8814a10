#!/usr/bin/env python3
"""Writes the menu tutorial's overlay (UIPage/tutorialpanel) and the prefab that carries it
(Prefabs/MenuTutorial): a dimming backdrop, an invisible tap-anywhere area, the guide figures, two
speech boxes and copies of the real buttons. Each copy is taken from the real page it stands for
(its sprites, labels and hit areas, without anchors), so it looks like the button it covers; the
game moves each copy over its real button while its step shows. Run again after changing a page."""
import copy
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pagekit import box_collider, node, sprite_widget, write_json  # noqa: E402

CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")
ATLAS = "UI/Menu"
COPY_DEPTH = 20  # copies draw over the backdrop
TOP_DEPTH = 60   # figures and speech boxes over the copies

# key of the copy: (page, path of the real group the copy stands for, name of the copied child,
# whether it is a button (display-only groups keep no hit areas))
COPIES = [
    ("btn_gems_topbar_backpanel", "wintopbar", "levelmode_topbar/gems_topbar_backpanel", True),
    ("btn_levelmode_gun_upgrade", "levelmodepanel",
     "levelmode_mission_panel/levelmode_mission_play/levelmode_gun_upgrade", True),
    ("btn_levelmode_mission_play", "levelmodepanel",
     "levelmode_mission_panel/levelmode_mission_play/levelmode_mission_play", True),
    ("btn_loadingstart_start_startpanel", "loadingstartpanel",
     "loadingstart_start_panel/loadingstart_start_startpanel", True),
    ("btn_main_battlepanel", "mainpanel", "main_battlepanel", True),
    ("btn_main_skinpanel", "mainpanel", "main_skinpanel", True),
    ("btn_main_upgradepanel", "mainpanel", "main_upgradepanel", True),
    ("btn_upgrade_bucks_buy", "upgradepanel", "upgrade_bucks_buy", True),
    ("btn_upgrade_damge", "upgradepanel", "upgrade_damge", True),
    ("btn_weapon_bucksgems_buy", "weaponpanel", "weapon_buttons/weapon_bucksgems_buy", True),
    ("btn_weapon_equiped_button", "weaponpanel", "weapon_buttons/weapon_equip_button", True),
    ("btn_weapon_upgrade_buttons", "weaponpanel", "weapon_upgrade_buttons", True),
    ("weapon_skin_item2", "weaponpanel", "weapon_scroll/weapon_grid/weapon_card_0", True),
    ("store_free_training_button", "storepanel", "store_max_hp/store_free_training_button", True),
    ("levelmode_gun_power", "levelmodepanel", "levelmode_mission_panel/levelmode_gun", False),
    ("store_item", "storepanel", "store_item", False),
    ("store_max_hp", "storepanel", "store_max_hp", False),
]

# Children a copy must carry although the real page builds them at run time or leaves them out.
EXTRA_LABELS = {
    "btn_weapon_bucksgems_buy": ("weapon_bucks_num", [25, 0, 0]),
    "btn_upgrade_bucks_buy": ("upgrade_bucks_num", [25, 0, 0]),
}

# Only the parts of a group that the step points at: a group copy keeps these children.
KEEP = {
    "btn_gems_topbar_backpanel": {"gems_topbar_backbutton"},
    "btn_levelmode_gun_upgrade": {"levelmode_green"},
    "btn_levelmode_mission_play": {"levelmode_yellow"},
    "btn_loadingstart_start_startpanel": {"loadingstart_start_startbutton"},
    "btn_main_battlepanel": {"main_battlebutton"},
    "btn_main_skinpanel": {"main_skinbutton"},
    "btn_main_upgradepanel": {"main_upgradebutton"},
    "btn_upgrade_bucks_buy": {"upgrade_buy_back", "icon", "upgrade_bucks_num"},
    "btn_upgrade_damge": {"upgrade_damage_back", "upgrade_damage"},
    "btn_weapon_bucksgems_buy": {"weapon_buy_back", "icon", "weapon_bucks_num"},
    "btn_weapon_equiped_button": {"weapon_equip_back"},
    "btn_weapon_upgrade_buttons": {"weapon_upgrade", "weapon_lb_upgrade"},
    "weapon_skin_item2": {"weapon_skin_back", "weapon_gun_pic", "weapon_name"},
    "store_free_training_button": {"store_green"},
}


def load_page(name):
    with open(os.path.join(CONTENT, "UIPage", name + ".tpl.json")) as f:
        return json.load(f)


def child(n, path):
    for part in path.split("/"):
        n = next((c for c in n.get("children", []) if c.get("name") == part), None)
        if n is None:
            raise SystemExit(f"tutorial page: no '{path}'")
    return n


def strip(n, keep_hits, depth_offset):
    """A copy of the node without anchors (the game places it), at the copies' depth; display-only
    copies lose their hit areas, so the backdrop takes those taps."""
    out = {k: v for k, v in n.items() if k not in ("children", "components", "position", "use")}
    comps = []
    for c in n.get("components", []):
        if c["type"] in ("UIAnchor", "UIPanel", "UIScrollView", "LoopUIGrid", "UICenterOnChild",
                         "UIDragScrollView", "UICenterOnClick"):
            continue
        if c["type"] == "UIBoxCollider" and not keep_hits:
            continue
        c = copy.deepcopy(c)
        if "depth" in c:
            c["depth"] = c["depth"] + depth_offset
        comps.append(c)
    if comps:
        out["components"] = comps
    if "position" in n:
        out["position"] = n["position"]
    kids = [strip(k, keep_hits, depth_offset) for k in n.get("children", [])]
    if kids:
        out["children"] = kids
    out["active"] = True
    return out


def copy_group(key, page, path, is_button):
    real = copy.deepcopy(child(load_page(page), path))
    keep = KEEP.get(key)
    if keep is not None:
        real["children"] = [c for c in real.get("children", []) if c.get("name") in keep]
        if key in EXTRA_LABELS:
            name, pos = EXTRA_LABELS[key]
            if not any(c.get("name") == name for c in real["children"]):
                real["children"].append(node(name, pos, [{
                    "type": "UILabel", "text": "", "fontSize": 24, "depth": 3,
                    "color": [1, 1, 1, 1], "width": 120, "height": 30}]))
    if key == "weapon_skin_item2":
        # The card takes taps on its face, not on the card's own drag area.
        real["components"] = [c for c in real.get("components", []) if c["type"] == "UIWidget"]
        back = next(c for c in real["children"] if c["name"] == "weapon_skin_back")
        size = next(c for c in back["components"] if c["type"] == "UISprite")
        back["components"].append(box_collider(size["width"], size["height"]))
        for c in real["children"]:
            for comp in c.get("components", []):
                if c["name"] == "weapon_gun_pic" and comp["type"] == "UISprite":
                    comp["spriteName"] = "Weapon_1"
    group = strip(real, is_button, COPY_DEPTH)
    group["name"] = key
    group.pop("position", None)
    group["active"] = False
    return group


def figure(name, x):
    """The guide: a soldier's silhouette in plain shapes."""
    olive = [0.32, 0.38, 0.22, 1]
    skin = [0.85, 0.68, 0.52, 1]
    return node(name, [x, -150], [{"type": "UIWidget", "width": 220, "height": 420}], [
        node("body", [0, -90], [sprite_widget(150, 240, TOP_DEPTH, olive, atlas=ATLAS)]),
        node("head", [0, 70], [sprite_widget(80, 80, TOP_DEPTH + 1, skin, "round", ATLAS)]),
        node("helmet", [0, 100], [sprite_widget(96, 36, TOP_DEPTH + 2, olive, "round", ATLAS)]),
    ], active=False)


def speech(name, y):
    return node(name, [0, y], [sprite_widget(760, 130, TOP_DEPTH, [0.05, 0.1, 0.16, 0.92], atlas=ATLAS)], [
        node("frame", None, [sprite_widget(770, 140, TOP_DEPTH - 1, [0.85, 0.45, 0.15, 1], atlas=ATLAS)]),
        node("lb_text", None, [{"type": "UILabel", "text": "", "fontSize": 26, "depth": TOP_DEPTH + 1,
                                "color": [1, 1, 1, 1], "width": 720, "height": 110, "overflow": 1}]),
    ], active=False)


def main():
    page = node("tutorialpanel", None, [{"type": "UIPanel", "depth": 200},
                                        {"type": "UIWidget", "width": 1280, "height": 720}], [
        node("bg", None, [sprite_widget(4000, 2000, 0, [0, 0, 0, 0.55], atlas=ATLAS), box_collider(4000, 2000)]),
        node("bg_click_to_next", None, [sprite_widget(4000, 2000, TOP_DEPTH + 10, [1, 1, 1, 1 / 255], atlas=ATLAS),
                                        box_collider(4000, 2000)], active=False),
        figure("girl_left", -470),
        figure("girl_right", 470),
        speech("dialogue_top", 250),
        speech("dialogue_bottom", -250),
    ] + [copy_group(*c) for c in COPIES], active=False)
    write_json(os.path.join(CONTENT, "UIPage", "tutorialpanel.tpl.json"), page)
    prefab = {
        "name": "MainUITutorialManager",
        "layer": "UI",
        "components": [{"type": "UIRoot", "scalingStyle": 1, "manualHeight": 720},
                       {"type": "MainUITutorialManager"}],
        "children": [{
            "name": "Camera", "layer": "UI",
            "components": [{"type": "Camera", "orthographic": True, "orthographicSize": 1, "clearFlags": 1,
                            "cullingMask": 32, "nearClipPlane": -10, "farClipPlane": 10, "depth": 10},
                           {"type": "UICamera"}],
            "children": [{"name": "Anchor", "layer": "UI", "children": [{"use": "UIPage/tutorialpanel"}]}],
        }],
    }
    write_json(os.path.join(CONTENT, "Prefabs", "MenuTutorial.tpl.json"), prefab, indent=2)


if __name__ == "__main__":
    main()
