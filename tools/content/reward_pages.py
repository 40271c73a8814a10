#!/usr/bin/env python3
"""Writes the reward screens' pages (content/UIPage/spinpanel, spinrewardpanel,
dailygiftpanel, dailyeventpanel, bossrewardpanel, videorewardpanel,
invitepanel). Run from anywhere:

    python3 tools/content/reward_pages.py

The outputs are committed; edit the layout here and run this again rather than editing them.
They share the weapon screens' widgets and colours (weapon_pages.py) and are laid out in the
menu's 1280 x 720 units around the screen's centre."""

import math
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import jsonfmt  # noqa: E402
from weapon_pages import (BLUE, CONTENT, GREEN, GREY, NAVY, ORANGE, PLATE, PURPLE, RED, backdrop,  # noqa: E402
                          label, node, panel, sprite)

GOLDEN = [1, 0.82, 0.25, 1]
WHEEL_COLOURS = [[0.2, 0.45, 0.8, 1], [0.92, 0.5, 0.12, 1]]


def round_sprite(name, w, h, depth, color, pos=None, box=False, children=None, sprite_name="round", active=None):
    return sprite(name, w, h, depth, color, pos, atlas="UI/Menu", sprite_name=sprite_name, sliced=True, box=box,
                  children=children, active=active)


def reward_pictures(depth, pos):
    """The pictures a reward dialog shows one of: currencies, energy, the two boosters, a weapon."""
    return [
        sprite("spinreward_reward_bucks", 96, 96, depth, [1, 1, 1, 1], pos, atlas="UI/Menu",
               sprite_name="bucks_icon_s"),
        sprite("spinreward_reward_gold", 96, 96, depth, [1, 1, 1, 1], pos, atlas="UI/Menu", sprite_name="gems_icon_s"),
        sprite("spinreward_reward_energy", 96, 96, depth, [1, 1, 1, 1], pos, atlas="UI/Menu",
               sprite_name="energy_icon"),
        round_sprite("spinreward_reward_grenade", 96, 96, depth, [0.3, 0.5, 0.25, 1], pos,
                     children=[label("caption", "GRENADE", 18, depth + 1, w=96)]),
        round_sprite("spinreward_reward_health_kit", 96, 96, depth, [0.9, 0.9, 0.9, 1], pos,
                     children=[label("cross", "+", 64, depth + 1, w=96, color=RED)]),
        sprite("spinreward_reward_gun_pic", 300, 112, depth, [1, 1, 1, 1], pos, atlas="UI/Weapons",
               sprite_name="Weapon_1")]


def claim_dialog(name, title, body, claim_text="CLAIM"):
    """A pop-up with its title, its body, the claim button and the close button."""
    return {"name": name, "layer": "UI", "components": [{"type": "UIPanel", "depth": 60}], "children": [
        sprite("bg", 4000, 2000, 0, [0, 0, 0, 0.6], box=True),
        sprite("window", 560, 420, 1, [0.16, 0.24, 0.38, 1], atlas="UI/Common", sprite_name="panel", sliced=True,
               children=[label("title", title, 36, 3, (0, 170), w=500)]),
        *body,
        node("spinreward_claim", (0, -145), None, [
            round_sprite("spinreward_buy_back", 260, 70, 4, GREEN, box=True,
                         children=[label("label", claim_text, 30, 6, w=240)])]),
        node("spinreward_closepanel", (250, 180), None, [
            round_sprite("spinreward_closebutton", 56, 56, 6, [0.8, 0.2, 0.2, 1], box=True,
                         children=[label("x", "X", 30, 8, w=40)])])]}


# ---------------------------------------------------------------- the wheel

def wheel_slot(i):
    """Slot i sits i x 45 degrees clockwise from the pointer at the top: turning the wheel by
    that angle brings it under the pointer."""
    a = math.radians(90 - 45 * i)
    r = 170
    return node("spin_reward_%d" % (i + 1), (round(r * math.cos(a)), round(r * math.sin(a))), None, [
        round_sprite("plate", 110, 110, 12, WHEEL_COLOURS[i % 2]),
        sprite("spin_reward_gold", 56, 56, 14, [1, 1, 1, 1], (0, 12), atlas="UI/Menu", sprite_name="gems_icon_s"),
        label("spin_reward_num", "", 24, 15, (0, -32), w=110),
        sprite("spin_reward_weapon", 110, 42, 14, [1, 1, 1, 1], atlas="UI/Weapons", sprite_name="Weapon_1",
               active=False)])


def star(n, x):
    return node("spin_star%d" % n, (x, -50), None, [
        round_sprite("spin_star_empty", 36, 36, 22, GREY),
        round_sprite("spin_star_filled", 36, 36, 23, GOLDEN)])


def star_amount(n, y):
    return node("spin_star%d" % n, (0, y), None, [
        label("caption", "%d STAR%s" % (n, "S" if n > 1 else ""), 22, 22, (-90, 0), w=120),
        sprite("icon", 30, 30, 22, [1, 1, 1, 1], (5, 0), atlas="UI/Menu", sprite_name="bucks_icon_s"),
        label("spin_bucks_num_jackpot", "", 24, 22, (90, 0), w=140)])


def spin_panel():
    centre = (-250, -20)
    wheel = node("Panel", centre, [{"type": "UIWidget", "width": 480, "height": 480, "depth": 10}], [
        round_sprite("disc", 480, 480, 10, NAVY),
        round_sprite("hub", 90, 90, 16, GOLDEN),
        node("spin_reward", None, None, [wheel_slot(i) for i in range(8)])])
    jackpot = node("spin_jackpot", (330, 0), None, [
        round_sprite("plate", 520, 560, 2, PLATE),
        node("spin_jackpot", (0, 200), None, [
            label("title", "JACKPOT", 34, 22, (0, 50), w=400, color=GOLDEN),
            sprite("icon", 40, 40, 22, [1, 1, 1, 1], (-70, 0), atlas="UI/Menu", sprite_name="bucks_icon_s"),
            label("spin_bucks_num_jackpot", "", 34, 22, (40, 0), w=200),
            star(1, -50), star(2, 0), star(3, 50)]),
        *[star_amount(n, 70 - 45 * (n - 1)) for n in (1, 2, 3)],
        node("spin_jackpot_back_s", (0, -90), None, [
            label("free_spin_time", "", 22, 22, w=480, color=[0.85, 0.9, 1, 1])]),
        node("free_spin_button", (0, -190), None, [
            round_sprite("free_spin_back", 300, 80, 20, GREEN, box=True,
                         children=[label("label", "FREE SPIN", 32, 22, w=280)]),
            round_sprite("spin_new", 40, 40, 24, RED, (140, 34), children=[label("lb_num", "", 22, 25, w=40)])]),
        node("spin_bucksgems_buy", (0, -190), None, [
            round_sprite("spin_buy_back", 300, 80, 20, BLUE, box=True,
                         children=[label("label", "SPIN", 30, 22, (-50, 0), w=120)]),
            sprite("icon", 36, 36, 22, [1, 1, 1, 1], (30, 0), atlas="UI/Menu", sprite_name="gems_icon_s"),
            sprite("spin_bucks_icon", 36, 36, 22, [1, 1, 1, 1], (30, 0), atlas="UI/Menu",
                   sprite_name="bucks_icon_s"),
            label("spin_bucks_num", "", 30, 22, (90, 0), w=100)])])
    return panel("spinpanel", 10, [
        backdrop(),
        wheel,
        round_sprite("pointer", 40, 60, 18, RED, (centre[0], centre[1] + 250)),
        node("drag_spin", centre, [{"type": "UIWidget", "width": 500, "height": 500, "depth": 17},
                                   {"type": "UIBoxCollider", "size": [500, 500, 0]}]),
        label("hint", "SWIPE OR TAP TO SPIN", 22, 12, (centre[0], -310), w=480, color=ORANGE),
        jackpot])


def spin_reward_dialog():
    return claim_dialog("spinrewardpanel", "YOU WON", [
        *reward_pictures(4, (0, 40)),
        label("spinreward_booster_amount", "", 36, 4, (0, -50), w=400, color=GOLDEN)])


# ---------------------------------------------------------------- the seven-day gift

def gift_marker(name, w, h, pos):
    """The blinking claim marker: a steady face to tap with a glow that fades in and out."""
    glow = node("blink", None, [{"type": "UISprite", "atlas": "UI/Menu", "spriteName": "round", "spriteType": 1,
                                 "width": w + 12, "height": h + 12, "depth": 7, "color": GOLDEN},
                                {"type": "TweenAlpha", "from": 1, "to": 0, "duration": 0.3, "style": 2,
                                 "ignoreTimeScale": True}])
    return round_sprite(name, w, h, 8, [0.95, 0.6, 0.15, 1], pos, box=True, children=[
        glow, label("label", "CLAIM", 24, 10, w=w - 10)])


def gift_tile(day, pos):
    w, h = (300, 200) if day == 7 else (150, 200)
    amounts = ([label("dailygift_number2", "", 26, 6, (-60, 10), w=120, color=GOLDEN),
                label("dailygift_number", "", 26, 6, (60, 10), w=120, color=GOLDEN)] if day == 7 else
               [label("dailygift_num_reward", "", 26, 6, (0, 10), w=w - 10, color=GOLDEN)])
    suffix = "2" if day == 7 else ""
    return node("dailygift_day%d" % day, pos, None, [
        round_sprite("dailygift_daily_item_back", w, h, 4, PLATE),
        label("day", "DAY %d" % day, 24, 6, (0, h / 2 - 24), w=w - 10),
        *amounts,
        gift_marker("dailygift_daily_item_active" + suffix, w - 20, 56, (0, -50)),
        round_sprite("dailygift_daily_item_claimed" + suffix, w, h, 9, [0.05, 0.08, 0.14, 0.6]),
        round_sprite("dailygift_collected", 48, 48, 10, GREEN, (0, -50),
                     children=[label("tick", "OK", 20, 11, w=44)])])


def daily_gift_dialog():
    xs = [-545 + 155 * i for i in range(6)] + [470]  # day 7 is twice as wide
    return {"name": "dailygiftpanel", "layer": "UI", "components": [{"type": "UIPanel", "depth": 60}], "children": [
        sprite("bg", 4000, 2000, 0, [0, 0, 0, 0.6], box=True),
        round_sprite("window", 1260, 400, 1, [0.16, 0.24, 0.38, 1],
                     children=[label("title", "DAILY GIFT", 40, 3, (0, 160), w=600)]),
        *[gift_tile(d, (xs[d - 1], -20)) for d in range(1, 8)],
        node("dailygift_closepanel", (600, 175), None, [
            round_sprite("dailygift_closebutton", 56, 56, 12, [0.8, 0.2, 0.2, 1], box=True,
                         children=[label("x", "X", 30, 13, w=40)])])]}


# ---------------------------------------------------------------- the daily event

def daily_event_dialog():
    page = claim_dialog("dailyeventpanel", "DAILY EVENT", [
        label("lb_desc", "Win today's special mission once for its prize", 22, 4, (0, 115), w=500),
        *[p for p in reward_pictures(4, (0, 35)) if p["name"] in
          ("spinreward_reward_bucks", "spinreward_reward_gold", "spinreward_reward_energy")],
        label("lb_reward_num", "", 36, 4, (0, -40), w=400, color=GOLDEN),
        label("lb_next_event_coming", "NEXT EVENT IN", 24, 4, (0, -100), w=400),
        label("lb_time_left", "", 30, 4, (0, -140), w=400, color=GOLDEN)], "GO")
    go = next(c for c in page["children"] if c["name"] == "spinreward_claim")
    go["name"] = "spinreward_go"
    return page


# ---------------------------------------------------------------- boss and video rewards

def boss_reward_dialog():
    page = claim_dialog("bossrewardpanel", "BOSS DEFEATED", [
        node("icon_leveltype", (-200, 160), None, [
            sprite("icon_leveltype", 48, 48, 4, [1, 1, 1, 1], atlas="UI/Menu", sprite_name="round")]),
        sprite("reward_0", 80, 80, 4, [1, 1, 1, 1], (-150, 40), atlas="UI/Menu", sprite_name="bucks_icon_s"),
        label("lb_reward_num_0", "", 28, 5, (-150, -20), w=150, color=GOLDEN),
        sprite("reward_1", 80, 80, 4, [1, 1, 1, 1], (0, 40), atlas="UI/Menu", sprite_name="gems_icon_s"),
        label("lb_reward_num_1", "", 28, 5, (0, -20), w=150, color=GOLDEN),
        round_sprite("reward_2", 80, 80, 4, [0.3, 0.5, 0.25, 1], (150, 40),
                     children=[label("caption", "GRENADE", 16, 5, w=80)]),
        round_sprite("reward_3", 80, 80, 4, [0.9, 0.9, 0.9, 1], (150, 40),
                     children=[label("cross", "+", 56, 5, w=80, color=RED)]),
        label("lb_reward_num_2", "", 28, 5, (150, -20), w=150, color=GOLDEN),
        label("lb_thanks", "", 22, 4, (0, -75), w=500)])
    close = next(c for c in page["children"] if c["name"] == "spinreward_closepanel")
    close["children"][0]["name"] = "spinreward_closebutton_icon"
    return page


def video_reward_dialog():
    return claim_dialog("videorewardpanel", "VIDEO REWARD", [
        *[p for p in reward_pictures(4, (0, 40)) if p["name"] in
          ("spinreward_reward_bucks", "spinreward_reward_gold", "spinreward_reward_energy")],
        label("spinreward_booster_amount", "", 36, 4, (0, -50), w=400, color=GOLDEN)])


# ---------------------------------------------------------------- invites

def invite_dialog():
    field = node("input_code", (-40, -60), [
        {"type": "UISprite", "atlas": "UI/Menu", "spriteName": "round", "spriteType": 1, "width": 300,
         "height": 56, "depth": 4, "color": [0.9, 0.92, 0.96, 1]},
        {"type": "UIBoxCollider", "size": [300, 56, 0]},
        {"type": "UIInput", "label": "input_code/lb_text", "characterLimit": 12}], [
        label("lb_text", "", 28, 5, w=280, color=NAVY)])
    return claim_dialog("invitepanel", "INVITE FRIENDS", [
        label("caption", "YOUR CODE", 24, 4, (0, 115), w=400),
        label("lb_your_code", "", 34, 4, (0, 75), w=400),
        label("reward", "Each friend's code pays", 22, 4, (-40, 15), w=300),
        sprite("icon", 32, 32, 4, [1, 1, 1, 1], (145, 15), atlas="UI/Menu", sprite_name="gems_icon_s"),
        label("lb_gold_num", "", 26, 4, (195, 15), w=70, color=GOLDEN),
        field,
        round_sprite("icon_share", 90, 56, 4, BLUE, (180, -60), box=True,
                     children=[label("label", "SHARE", 20, 5, w=86)])], "REDEEM")


def main():
    pages = {"invitepanel": invite_dialog(), "spinpanel": spin_panel(), "spinrewardpanel": spin_reward_dialog(),
             "dailygiftpanel": daily_gift_dialog(), "dailyeventpanel": daily_event_dialog(),
             "bossrewardpanel": boss_reward_dialog(), "videorewardpanel": video_reward_dialog()}
    for name, page in pages.items():
        jsonfmt.write(CONTENT / "UIPage" / (name + ".tpl.json"), page)


if __name__ == "__main__":
    main()
