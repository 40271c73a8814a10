#!/usr/bin/env python3
"""Writes the store's pages (content/UIPage/): the store panel, the currency shop, the buy-booster,
no-currency, energy and free-training dialogs. Every widget path the screens bind is laid out
here; the rest is plain dressing. Dialog windows keep inside 1280 x 720 and stay centred on wider
phone screens; text is large enough to read on a phone. Run from the repository root."""
import os

import pagekit

OUT = "content/UIPage"

DIM = [0, 0, 0, 0.6]
WINDOW = [0.14, 0.17, 0.25, 0.97]
YELLOW = [1, 0.85, 0.25, 1]
GREEN_BTN = [0.2, 0.62, 0.3, 1]
YELLOW_BTN = [0.9, 0.65, 0.15, 1]
GREY_BTN = [0.42, 0.45, 0.5, 1]
BLUE_BTN = [0.25, 0.4, 0.6, 1]
RED = [0.8, 0.15, 0.15, 1]
TILE = [0.78, 0.82, 0.9, 1]


node = pagekit.node


def sprite(w, h, depth, color=None, name="white", atlas="UI/Common", sliced=False):
    return pagekit.sprite_widget(w, h, depth, color, name, atlas, sliced)


def icon(name, w, depth):
    return sprite(w, w, depth, name=name, atlas="UI/Store")


def label(text, size, w, h, depth, color=None, shrink=False):
    lb = {"type": "UILabel", "text": text, "fontSize": size, "overflow": 0 if shrink else 1,
          "width": w, "height": h, "depth": depth}
    if color:
        lb["color"] = color
    return lb


box = pagekit.box_collider


def button(name, text, w, h, depth, color, pos=None, size=32):
    return node(name, pos, [sprite(w, h, depth, color, "round", "UI/Menu", True), box(w, h)],
                [node("label", None, [label(text, size, w - 16, h - 10, depth + 2)])])


def close_button(panel, name, pos):
    return node(panel, pos, None, [node(name, None, [sprite(64, 64, 20, RED, "round", "UI/Menu", True), box(64, 64)],
                                        [node("label", None, [label("X", 36, 50, 50, 22)])])])


def price(name, btn, currency_icon, num, w, pos, depth=10):
    # A buy button with the price's currency icon and amount on it.
    return node(name, pos, None, [
        node(btn, None, [sprite(w, 80, depth, YELLOW_BTN, "round", "UI/Menu", True), box(w, 80)]),
        node(currency_icon, (-w / 2 + 44, 0), [icon("gems_icon", 44, depth + 2)]),
        node(num, (22, 0), [label("0", 36, w - 100, 48, depth + 2)]),
    ])


def dialog(key, children, depth=60):
    return {"name": key, "layer": "UI", "components": [{"type": "UIPanel", "depth": depth}], "children": children}


def window(w, h):
    return node("window", None, [sprite(w, h, 1, WINDOW)])


def dim(name="bg", collider=True):
    comps = [sprite(2400, 720, 0, DIM)]
    if collider:
        comps.append(box(2400, 720))
    return node(name, None, comps)


def buy_booster():
    return dialog("buyboosterpanel", [
        dim("buybooster_edit_ui_back", collider=False),
        window(760, 440),
        node("buybooster_title_booster", (0, 170), [label("BOOSTER", 44, 700, 56, 5, YELLOW)]),
        node("icon_back", (-220, 40), [sprite(180, 180, 4, TILE, "round", "UI/Menu", True)]),
        node("buybooster_icon_health_kit_b", (-220, 40), [icon("health_kit_b", 150, 5)]),
        node("buybooster_icon_grenade_b", (-220, 40), [icon("grenade_b", 150, 5)]),
        node("buybooster_icon_energy", (-220, 40), [icon("double_energy", 150, 5)]),
        node("buybooster_icon_daily_train", (-220, 40), [icon("training", 150, 5)]),
        node("buybooster_icon_all_weapon", (-220, 40), [icon("allweapons", 150, 5)]),
        node("buybooster_booster_amount", (-220, -70), [label("x3", 40, 200, 50, 6)]),
        node("buybooster_booster_desc", (90, 50), [label("", 30, 420, 170, 5, shrink=True)]),
        node("on_sale_icon", (-300, 130), [sprite(110, 44, 7, RED, "round", "UI/Menu", True)],
             [node("label", None, [label("SALE", 28, 100, 36, 8)])]),
        node("on_sale_gold", (0, -60), [icon("gems_icon", 36, 6)]),
        node("on_sale_lb_origin", (90, -60), [label("0", 32, 140, 40, 6, [0.8, 0.8, 0.8, 1])],
             [node("strike", None, [sprite(130, 4, 7, RED)])]),
        price("buybooster_bucks_buy", "buybooster_buy_back", "buybooster_bucks_icon", "buybooster_bucks_num",
              300, (90, -150)),
        close_button("buybooster_closepanel", "buybooster_closebutton", (350, 190)),
    ])


def no_currency():
    return dialog("nocurrencypanel", [
        dim("nocurrency_edit_ui_back", collider=False),
        window(700, 400),
        node("nocurrency_title_no_cash", (0, 150), [label("NOT ENOUGH CASH", 44, 640, 56, 5, YELLOW)]),
        node("nocurrency_title_no_gold", (0, 150), [label("NOT ENOUGH GOLD", 44, 640, 56, 5, YELLOW)]),
        node("nocurrency_no_currency_desc1", (0, 60), [label("You need more cash:", 34, 600, 48, 5)]),
        node("nocurrency_bucks_icon", (-70, -10), [icon("bucks_icon", 56, 5)]),
        node("nocurrency_gems_icon", (-70, -10), [icon("gems_icon", 56, 5)]),
        node("nocurrency_num_currency", (40, -10), [label("0", 44, 200, 56, 5)]),
        node("nocurrency_buy", (0, -120), None, [button("nocurrency_buy_d0", "GET MORE", 300, 84, 10, GREEN_BTN)]),
        close_button("nocurrency_closepanel", "nocurrency_closebutton", (320, 170)),
    ])


def energy_family(key, title, unit_icon, desc1, with_offer):
    # The energy dialog and the free-training dialog share this layout and its widget names.
    children = [
        dim(),
        window(800, 440),
        node("title", (0, 170), [label(title, 44, 700, 56, 5, YELLOW)]),
        node("energy_energy", (0, 70), None, [
            node("energy_left", (-120, 0), None, [
                node("icon", (-90, 0), [icon(unit_icon, 64, 5)]),
                node("energy_num_st", (40, 0), [label("0/0", 44, 200, 56, 6)]),
            ]),
            node("energy_time", (190, 0), None, [
                node("energy_st_desc1", (0, 24), [label(desc1, 28, 300, 36, 5)]),
                node("energy_st_time", (0, -20), [label("00 M 00 S", 36, 300, 46, 6, YELLOW)]),
            ] + ([] if with_offer else [
                node("lb_offline", (0, 0), [label("OFFLINE", 36, 300, 46, 6, [0.9, 0.5, 0.5, 1])])])),
        ]),
        node("energy_buy", None, [{"type": "UIWidget", "width": 260, "height": 80},
                                  {"type": "UIAnchor", "side": 1, "relativeOffset": [0.36 if with_offer else 0.5, -0.14]}],
             [node("energy_buy", None, [sprite(260, 80, 10, YELLOW_BTN, "round", "UI/Menu", True), box(260, 80)]),
              node("energy_bucks_icon", (-86, 0), [icon("gems_icon", 44, 12)]),
              node("energy_bucks_num", (22, 0), [label("0", 36, 200, 48, 12)])]),
        node("energy_st_desc2", None, [{"type": "UIWidget", "width": 300, "height": 40},
                                       {"type": "UIAnchor", "side": 1, "relativeOffset": [0.36 if with_offer else 0.5, -0.03]}],
             [node("label", None, [label("REFILL TO FULL", 28, 300, 40, 6)])]),
        close_button("energy_closepanel", "energy_closebutton", (370, 190)),
    ]
    if with_offer:
        children += [
            node("buy_double_energy", (170, -100), None, [
                node("energy_buy", None, [sprite(260, 80, 10, GREEN_BTN, "round", "UI/Menu", True), box(260, 80)]),
                node("energy_bucks_icon", (-86, 0), [icon("gems_icon", 44, 12)]),
                node("energy_bucks_num", (22, 0), [label("0", 36, 200, 48, 12)]),
            ]),
            node("lb_double_energy", (170, -22), [label("DOUBLE ENERGY x2", 28, 320, 40, 6)]),
            node("gp_video_ad", (-320, 70), [sprite(100, 100, 8, [0.47, 0.35, 0.82, 1], "round", "UI/Menu", True), box(100, 100)], [
                node("icon_energy", (-8, 6), [icon("double_energy", 56, 10)]),
                node("icon_add", (30, -30), [sprite(28, 28, 11, None, "plus", "UI/Menu")]),
            ]),
        ]
    return dialog(key, children)


def store_tile(i, one_time):
    x = -440 + (i % 3) * 220
    y = 85 if i < 3 else -160
    children = [
        node("back", None, [sprite(200, 230, 2, TILE, "round", "UI/Menu", True)]),
        node("store_icon", (0, 45), [icon(["health_kit_b", "grenade_b", "health_kitgrenade_big",
                                           "double_energy", "training", "allweapons"][i], 96, 4)]),
        # A one-time item keeps this text: what it gives, in a word.
        node("store_num", (0, -20), [label(["", "", "", "x2", "x2", "ALL"][i] if one_time else "x0", 30, 180, 40, 5,
                                           [0, 0.12, 0.31, 1])]),
        node("store_hot", (72, 112), [sprite(60, 30, 6, RED, "round", "UI/Menu", True)],
             [node("label", None, [label("HOT", 22, 56, 26, 7)])]),
        node("store_bucksgems_buy_s", (0, -82), None, [
            node("store_currency_back", None, [sprite(180, 60, 8, YELLOW_BTN, "round", "UI/Menu", True), box(180, 60)]),
            node("store_bucks_icon", (-60, 0), [icon("bucks_icon", 36, 10)]),
            node("store_gems_icon", (-60, 0), [icon("gems_icon", 36, 10)]),
            node("store_bucks_num", (20, 0), [label("0", 30, 110, 40, 10)]),
        ]),
    ]
    if one_time:
        children += [
            node("store_desc", (0, 88), [label("", 24, 180, 34, 5, [0, 0.12, 0.31, 1])]),
            node("store_item_back_owned", None, [sprite(200, 230, 12, [0.1, 0.1, 0.1, 0.55], "round", "UI/Menu", True)],
                 [node("label", None, [label("OWNED", 34, 180, 44, 13, YELLOW)])]),
        ]
    return node("store_item_%d" % (i + 1), (x, y), None, children)


def store():
    max_hp = node("store_max_hp", (390, -20), None, [
        node("back", None, [sprite(400, 500, 2, [0.2, 0.24, 0.33, 0.95], "round", "UI/Menu", True)]),
        node("title", (0, 220), [label("MAX HP TRAINING", 30, 380, 40, 4, YELLOW)]),
        node("store_body", (-110, 80), None, [
            node("store_body_back", None, [sprite(80, 160, 3, [0.3, 0.3, 0.35, 1], "hp_body", "UI/Store")]),
            node("store_body_front", None, [sprite(80, 160, 4, [0.9, 0.25, 0.25, 1], "hp_body", "UI/Store")]),
            node("store_maxhp_num", (0, -105), [label("0", 34, 140, 44, 5)]),
        ]),
        node("store_maxhp_inc2", (70, 140), [label("MAX HP +0", 30, 220, 40, 4)]),
        node("store_power_back3", (70, 60), [sprite(220, 50, 3, [0.12, 0.14, 0.2, 1], "round", "UI/Menu", True)],
             [node("lb_high_score", None, [label("BEST SCORE:0", 24, 210, 36, 4)])]),
        node("store_bucksgems_buy", (70, -20), None, [
            node("store_yellow", None, [sprite(220, 70, 5, YELLOW_BTN, "round", "UI/Menu", True), box(220, 70)]),
            node("store_gems_icon", (-70, 0), [icon("gems_icon", 40, 7)]),
            node("store_num", (20, 0), [label("0", 32, 120, 44, 7)]),
            node("store_lb_max", None, [label("MAX", 34, 200, 44, 7)]),
        ]),
        node("store_free_training_button", (0, -140), None, [
            node("store_green", None, [sprite(340, 80, 5, GREEN_BTN, "round", "UI/Menu", True), box(340, 80)],
                 [node("label", None, [label("FREE TRAINING", 32, 300, 44, 7)])]),
            node("store_reddot", (160, 36), [sprite(40, 40, 8, RED, "round", "UI/Menu", True)],
                 [node("lb_num", None, [label("0", 26, 36, 32, 9)])]),
        ]),
        node("store_txt_free_training_time", (0, -140), None, [
            node("store_free_training", (0, 66), [label("FREE TRAINING:", 26, 340, 36, 6)]),
            node("store_free_trainingtime", (0, 32), [label("00H00M00S", 30, 340, 40, 6, YELLOW)]),
            node("store_gray", (0, -30), [sprite(340, 70, 5, GREY_BTN, "round", "UI/Menu", True), box(340, 70)],
                 [node("label", None, [label("REFILL NOW", 30, 300, 40, 7)])]),
        ]),
    ])
    top = node("store_itemtop", (-220, 240), None, [
        node("medkit", (-200, 0), [icon("health_kit_b", 48, 4)]),
        node("store_health_kit_num", (-130, 0), [label("x0", 32, 100, 44, 4)]),
        node("grenade", (0, 0), [icon("grenade_b", 48, 4)]),
        node("store_grenade_num", (70, 0), [label("x0", 32, 100, 44, 4)]),
    ])
    return {"name": "storepanel", "layer": "UI",
            "components": [{"type": "UIPanel", "depth": 20}, {"type": "UIWidget", "width": 1280, "height": 720}],
            "children": [
                node("bg", None, [sprite(2400, 720, 0, [0.05, 0.07, 0.11, 0.92]), box(2400, 720)]),
                top,
                node("store_item", None, None, [store_tile(i, i >= 3) for i in range(6)]),
                max_hp,
            ]}


def currency_shop():
    def packs(prefix, btn, amounts, prices, ic, y0):
        out = []
        for n in range(1, 7):
            x = -440 + ((n - 1) % 3) * 300
            y = y0 if n <= 3 else y0 - 250
            out.append(node("%s_%d" % (prefix, n), (x, y), None, [
                node("back", None, [sprite(260, 220, 2, TILE, "round", "UI/Menu", True)]),
                node("icon", (0, 40), [icon(ic, 80, 4)]),
                node("amount", (0, -20), [label(amounts[n - 1], 34, 240, 44, 5, [0, 0.12, 0.31, 1])]),
                node(btn, (0, -76), [sprite(200, 56, 6, GREEN_BTN, "round", "UI/Menu", True), box(200, 56)],
                     [node("label", None, [label("$" + prices[n - 1], 30, 180, 40, 8)])]),
            ]))
        return out
    prices = ["1.99", "4.99", "9.99", "19.99", "49.99", "99.99"]
    cash = ["5,000", "13,000", "30,000", "65,000", "170,000", "350,000"]
    gold = ["50", "130", "300", "650", "1,700", "3,500"]
    cash_view = node("bucks_gemspanel", (460, 200), None, [
        node("bucks_cashgold", None, [sprite(220, 70, 6, BLUE_BTN, "round", "UI/Menu", True), box(220, 70)],
             [node("label", None, [label("GOLD", 32, 200, 44, 8)])])])
    gold_view = node("gems_gemspanel", (460, 200), None, [
        node("gems_cashgold", None, [sprite(220, 70, 7, BLUE_BTN, "round", "UI/Menu", True), box(220, 70)],
             [node("label", None, [label("CASH", 32, 200, 44, 9)])])])
    return {"name": "currencyspanel", "layer": "UI",
            "components": [{"type": "UIPanel", "depth": 20}, {"type": "UIWidget", "width": 1280, "height": 720}],
            "children": [
                node("bg", None, [sprite(2400, 720, 0, [0.03, 0.04, 0.07, 0.92]), box(2400, 720)]),
                node("title", (-300, 270), [label("SHOP", 44, 400, 56, 1, YELLOW)]),
                cash_view,
                *packs("bucks", "bucks_currency_back", cash, prices, "bucks_icon", 110),
                node("gemspanel", None, None, [
                    gold_view,
                    *packs("gems", "gems_currency_back", gold, prices, "gems_icon", 110),
                ]),
            ]}


def write(page):
    pagekit.write_json(os.path.join(OUT, page["name"] + ".tpl.json"), page)


for page in (buy_booster(), no_currency(), store(), currency_shop(),
             energy_family("energypanel", "ENERGY", "double_energy", "NEXT ENERGY IN", True),
             energy_family("trainpanel", "FREE TRAINING", "training", "NEXT TRAINING IN", False)):
    write(page)
