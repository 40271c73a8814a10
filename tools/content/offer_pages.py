#!/usr/bin/env python3
"""Writes the real-money dialogs' pages (content/UIPage/salepanel, the limited-time offer, and
content/UIPage/bonus199panel, the daily gold plan). Run from anywhere:

    python3 tools/content/offer_pages.py

The outputs are committed; edit the layout here and run this again rather than editing them.
They share the reward dialogs' widgets and colours (reward_pages.py, weapon_pages.py) and are
laid out in the menu's 1280 x 720 units around the screen's centre."""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import jsonfmt  # noqa: E402
from reward_pages import GOLDEN, round_sprite  # noqa: E402
from weapon_pages import CONTENT, GREEN, GREY, LIGHT, ORANGE, PLATE, label, node, sprite  # noqa: E402

WINDOW = [0.16, 0.24, 0.38, 1]
CLOSE = [0.8, 0.2, 0.2, 1]


def dialog(name, title, children, close, back="bg"):
    """A pop-up over a dimmed screen: the backdrop takes the touches behind it."""
    return {"name": name, "layer": "UI", "components": [{"type": "UIPanel", "depth": 60}], "children": [
        sprite(back, 4000, 2000, 0, [0, 0, 0, 0.6], box=True),
        sprite("window", 640, 440, 1, WINDOW, atlas="UI/Common", sprite_name="panel", sliced=True,
               children=[label("title", title, 38, 3, (0, 180), w=560, color=GOLDEN)]),
        *children,
        node("sale_closepanel", (290, 190), None, [
            round_sprite(close, 56, 56, 6, CLOSE, box=True, children=[label("x", "X", 30, 8, w=40)])])]}


def gold(name, pos, size=30):
    """A gold amount with its gem before it."""
    return [sprite("gem_" + name, 40, 40, 4, [1, 1, 1, 1], (pos[0] - 60, pos[1]), atlas="UI/Menu",
                   sprite_name="gems_icon_s"),
            label(name, "", size, 5, (pos[0] + 20, pos[1]), w=140, color=GOLDEN)]


def sale_dialog():
    item = node("sale_item", (0, 40), None, [
        round_sprite("plate", 560, 190, 2, PLATE),
        sprite("sale_gun_pic", 300, 112, 4, [1, 1, 1, 1], (-110, 15), atlas="UI/Weapons", sprite_name="Weapon_3"),
        label("sale_gun_name", "", 26, 5, (-110, -65), w=300),
        label("plus", "+", 40, 5, (60, 0), w=40),
        *gold("sale_num_gems", (170, 20)),
        label("no_ads", "NO MORE ADS", 22, 5, (170, -35), w=200, color=LIGHT)])
    return dialog("salepanel", "LIMITED OFFER", [
        item,
        label("ends", "ENDS IN", 22, 4, (-150, -90), w=160, color=LIGHT),
        label("sale_time", "", 28, 4, (60, -90), w=300, color=ORANGE),
        label("sale_old_price", "$19.99", 26, 4, (-170, -155), w=140, color=GREY),
        round_sprite("sale_new_price", 260, 70, 4, GREEN, (40, -155), box=True,
                     children=[label("label", "$4.99", 32, 6, w=240)])], "sale_closebutton", "sale_edit_ui_back")


def bonus199_dialog():
    item = node("sale_item", (0, 30), None, [
        round_sprite("plate", 560, 200, 2, PLATE),
        label("caption", "GOLD EVERY DAY FOR A MONTH", 24, 5, (0, 70), w=520, color=LIGHT),
        label("today", "TODAY", 22, 5, (-140, 25), w=200),
        *gold("lb_available", (-140, -25), 34),
        label("to_come", "STILL TO COME", 22, 5, (140, 25), w=200),
        *gold("lb_total_remain", (140, -25), 34)])
    return dialog("bonus199panel", "DAILY GOLD PLAN", [
        item,
        round_sprite("join_back", 380, 72, 4, GREEN, (0, -150)),
        node("lb_join", (0, -150), [
            {"type": "UILabel", "text": "", "fontSize": 28, "overflow": 0, "width": 360, "height": 64, "depth": 6},
            {"type": "UIBoxCollider", "size": [380, 72, 0]}])], "sale_closebutton_icon")


def main():
    for name, page in {"salepanel": sale_dialog(), "bonus199panel": bonus199_dialog()}.items():
        jsonfmt.write(CONTENT / "UIPage" / (name + ".tpl.json"), page)


if __name__ == "__main__":
    main()
