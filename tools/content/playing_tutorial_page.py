#!/usr/bin/env python3
"""Writes the in-level tutorial's page (content/UIPage/playingtutorpanel.tpl.json): the finger hint,
the dialogue box, the arrows beside blinking controls, the backdrops, and the copies of the HUD's
pause button and the pause screen's layout button, taken from those pages so that each copy
stands exactly over its original. Run from the repository root after a change to this script or
to the HUD or pause page; the output is committed."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import pagekit  # noqa: E402

ATLAS = "UI/Hud"
# Sides of the widget kit's anchor.
BOTTOM_LEFT, LEFT, TOP_LEFT, TOP, TOP_RIGHT, RIGHT, BOTTOM_RIGHT, BOTTOM, CENTER = range(9)
# Styles of the game's stretch component.
STRETCH_BOTH = 3


def spr(name, w, h, depth, color):
    return pagekit.sprite_widget(w, h, depth, list(color), name, ATLAS)


def anchor(side, rel=(0, 0), px=(0, 0)):
    return {"type": "UIAnchor", "side": side, "relativeOffset": list(rel), "pixelOffset": list(px)}


def stretch(w, h):
    return {"type": "UIStretch", "style": STRETCH_BOTH, "runOnlyOnce": False, "relativeSize": [w, h]}


def hidden(name, components=None, children=None, pos=None):
    # Every part starts hidden: the steps show what they need.
    return pagekit.node(name, pos, components, children, False)


def copied(page, name):
    """The node `name` at the root of a committed page, as that page lays it out."""
    with open(os.path.join("content", "UIPage", page + ".tpl.json")) as f:
        root = json.load(f)
    for child in root["children"]:
        if child["name"] == name:
            child["active"] = False
            return child
    raise SystemExit("UIPage/%s has no '%s' to copy" % (page, name))


def arrow(name):
    """An orange arrow pointing right at a control; the tutorial puts it at the control's place."""
    tip = pagekit.node("arrow", components=[spr("arrow", 56, 56, 52, (1, 0.64, 0, 1))])
    tip["rotation"] = [0, 0, -90]
    return hidden(name, [anchor(BOTTOM_LEFT, (0, 0), (-110, 0))], [tip])


def page():
    shade = (0.0, 0.0, 0.0, 0.35)
    children = [
        # Over everything but the copies: only what the step offers can be tapped.
        hidden("bg_black", [spr("white", 2600, 720, 0, (0, 0, 0, 0.6)), pagekit.box_collider(2600, 720)]),
        # Shades over the side of the screen the finger hint does not teach (no hit area: the
        # player may still use it).
        hidden("bg_move", [spr("white", 400, 720, 1, shade), anchor(LEFT, (1 / 6.0, 0)), stretch(1 / 3.0, 1)]),
        hidden("bg_rotate", [spr("white", 800, 720, 1, shade), anchor(RIGHT, (-1 / 3.0, 0)), stretch(2 / 3.0, 1)]),
        copied("gameplaypanel", "gameplay_pause"),
        copied("pausepanel", "pause_setting_customize_hudpanel"),
        arrow("arrow_grenade"),
        arrow("arrow_switch_gun"),
        # A fingertip that slides along the move it teaches.
        hidden("finger", [spr("disk", 64, 64, 55, (1, 0.85, 0.2, 0.9)), anchor(CENTER), {"type": "FingerMove"}]),
        hidden("dialogue_top", [anchor(TOP, (0, 0), (0, -200))], [
            pagekit.node("box", components=[dict(spr("round", 940, 88, 56, (0.05, 0.06, 0.1, 0.85)), spriteType=1)]),
            pagekit.node("lb_text", components=[{"type": "UILabel", "text": "", "fontSize": 32, "overflow": 1,
                                                 "width": 900, "height": 70, "depth": 57,
                                                 "color": [1, 1, 1, 1]}]),
        ]),
    ]
    return {
        "name": "tutorialpanel",
        "layer": "UI",
        "components": [{"type": "UIPanel", "depth": 40}, {"type": "UIWidget", "width": 1280, "height": 720}],
        "children": children,
    }


def main():
    pagekit.write_json("content/UIPage/playingtutorpanel.tpl.json", page())


if __name__ == "__main__":
    main()
