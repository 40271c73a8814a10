"""The people of the levels: one soldier model (a skeleton of the bones the soldier clips move,
with a box or sphere segment on each bone) and the characters made from it by colour and gear.

Bones follow the rig the clips are written for: the pelvis is turned 90 degrees about Z, so in
every bone's frame +X points up the body (down a leg or an arm), +Y to the soldier's left and
+Z forward. The segments are children of their bones, so they follow every clip."""

from jsonfmt import vec

SPINE = "Bip001/Bip001 Pelvis/Bip001 Spine"
SPINE1 = SPINE + "/Bip001 Spine1"
NECK = SPINE1 + "/Bip001 Neck"
HEAD = NECK + "/Bip001 Head"


def arm(side):
    return NECK + f"/Bip001 {side} Clavicle/Bip001 {side} UpperArm"


def leg(side):
    return SPINE + f"/Bip001 {side} Thigh"


# The bones the hit parts are built on: the torso, the head, the thighs and the calves.
HIT_BONES = [SPINE1, HEAD, leg("L"), leg("L") + "/Bip001 L Calf", leg("R"), leg("R") + "/Bip001 R Calf"]


def part(name, mesh, position, scale, role, active=True):
    node = {"name": name, "position": vec(*position), "scale": vec(*scale),
            "components": [{"type": "MeshRenderer", "mesh": mesh, "color": role}]}
    if not active:
        node["active"] = False
    return node


def bone(name, position, children=(), rotation=None):
    node = {"name": name, "position": vec(*position)}
    if rotation:
        node["rotation"] = vec(*rotation)
    if children:
        node["children"] = list(children)
    return node


# Colour roles of the segments; a look gives each role its colour. Gear parts start switched off.
def arm_bones(side):
    s = 1 if side == "L" else -1
    hand_end = "Dummy002 R" if side == "R" else "Dummy002 L"
    return bone(f"Bip001 {side} Clavicle", (-0.06, 0.04 * s, 0), [
        part("Shoulder", "box", (0, 0.08 * s, 0), (0.1, 0.16, 0.14), "shirt"),
        bone(f"Bip001 {side} UpperArm", (0, 0.15 * s, 0), [
            part("UpperArmPart", "box", (-0.14, 0, 0), (0.3, 0.1, 0.11), "shirt"),
            part("Armband", "box", (-0.08, 0, 0), (0.06, 0.115, 0.125), "armband", active=False),
            bone(f"Bip001 {side} Forearm", (-0.28, 0, 0), [
                part("ForearmPart", "box", (-0.12, 0, 0), (0.26, 0.085, 0.09), "shirt"),
                bone(f"Bip001 {side} Hand", (-0.25, 0, 0), [
                    part("HandPart", "box", (-0.05, 0, 0), (0.1, 0.05, 0.08), "gloves"),
                    bone(hand_end, (-0.07, 0, 0.03)),
                ]),
            ]),
        ]),
    ])


def leg_bones(side):
    s = 1 if side == "L" else -1
    return bone(f"Bip001 {side} Thigh", (-0.1, 0.12 * s, 0), [
        part("ThighPart", "box", (-0.22, 0, 0), (0.46, 0.17, 0.18), "trousers"),
        bone(f"Bip001 {side} Calf", (-0.45, 0, 0), [
            part("CalfPart", "box", (-0.21, 0, 0), (0.4, 0.14, 0.15), "trousers"),
            part("Boot", "box", (-0.45, 0, 0.04), (0.1, 0.14, 0.27), "boots"),
        ]),
    ])


def skeleton():
    head = bone("Bip001 Head", (0.15, 0, 0), [
        part("Skull", "sphere", (-0.1, 0, 0.01), (0.24, 0.2, 0.22), "skin"),
        part("Eyes", "box", (-0.08, 0, 0.113), (0.03, 0.12, 0.02), "eyes"),
        part("Hair", "box", (-0.03, 0, -0.01), (0.08, 0.21, 0.23), "hair", active=False),
        part("Helmet", "sphere", (-0.06, 0, -0.01), (0.2, 0.25, 0.27), "headgear", active=False),
        part("Cap", "box", (-0.005, 0, 0), (0.06, 0.21, 0.23), "headgear", active=False),
        part("CapBrim", "box", (-0.03, 0, 0.12), (0.02, 0.18, 0.1), "headgear", active=False),
        part("Balaclava", "sphere", (-0.1, 0, 0), (0.255, 0.21, 0.23), "headgear", active=False),
        part("HeadWrap", "box", (-0.04, 0, 0), (0.12, 0.23, 0.25), "headgear", active=False),
        part("Goggles", "box", (-0.05, 0, 0.12), (0.045, 0.18, 0.03), "gear", active=False),
    ])
    neck = bone("Bip001 Neck", (0.35, 0, 0), [
        part("NeckPart", "box", (-0.02, 0, 0), (0.1, 0.11, 0.11), "skin"),
        head, arm_bones("L"), arm_bones("R"),
    ])
    spine1 = bone("Bip001 Spine1", (0.2, 0, 0), [
        part("Chest", "box", (0.04, 0, 0), (0.5, 0.38, 0.24), "shirt"),
        part("Vest", "box", (0.06, 0, 0), (0.4, 0.4, 0.27), "vest", active=False),
        part("Pouches", "box", (-0.08, 0, 0.14), (0.1, 0.3, 0.04), "gear", active=False),
        part("Radio", "box", (0.08, 0, -0.16), (0.2, 0.18, 0.08), "gear", active=False),
        neck,
    ])
    spine = bone("Bip001 Spine", (0.1, 0, 0), [
        part("Belly", "box", (0, 0, 0), (0.12, 0.32, 0.21), "shirt"),
        spine1, leg_bones("L"), leg_bones("R"),
    ])
    pelvis = bone("Bip001 Pelvis", (0, 0.95, 0), [
        part("Hips", "box", (0, 0, 0), (0.2, 0.34, 0.22), "trousers"),
        part("Belt", "box", (0.09, 0, 0), (0.04, 0.35, 0.23), "gear"),
        spine,
    ], rotation=(0, 0, 90))
    return bone("Bip001", (0, 0, 0), [pelvis])


# The neutral colours of the model file; every character sets its own.
BASE_COLOURS = {
    "shirt": [0.5, 0.5, 0.5], "trousers": [0.35, 0.35, 0.35], "skin": [0.78, 0.6, 0.46],
    "boots": [0.12, 0.1, 0.08], "gloves": [0.78, 0.6, 0.46], "eyes": [0.08, 0.06, 0.05],
    "hair": [0.15, 0.1, 0.06], "headgear": [0.3, 0.3, 0.3], "vest": [0.3, 0.32, 0.22],
    "gear": [0.18, 0.17, 0.14], "armband": [0.1, 0.35, 0.85],
}


def walk(node, path=""):
    """Every segment of the model: (path from the model's root, node)."""
    for child in node.get("children", []):
        p = child["name"] if not path else path + "/" + child["name"]
        yield p, child
        yield from walk(child, p)


def model(name):
    tree = skeleton()
    for _, node in walk({"children": [tree]}):
        for c in node.get("components", []):
            if c["type"] == "MeshRenderer":
                c["color"] = BASE_COLOURS[c["color"]]
    return {"name": name, "components": [{"type": "Animation", "playAutomatically": False,
                                          "clips": soldier_clips(RIFLEMAN_CLIPS)}], "children": [tree]}


# The soldier clips (tools/content/soldier_clips.py writes them): the prefix of each set and
# the suffix of each clip its animation machine plays.
RIFLEMAN_CLIPS = "Enemy_M_assault"
ROCKET_CLIPS = "Enemy_M_RPG"
CLIP_SUFFIXES = ["hide_crouch_01", "dead_crouch_01", "shoot_crouch_01", "hit_crouch_01", "aim_crouch_01",
                 "aim_stand_01", "dead_stand_01", "shoot_stand_01", "hit_stand_01", "_walk_01", "_run_01", "_run_02",
                 "idle_stand_01", "idle_stand_02", "idle_stand_03"]


# The hostage's clips (tools/content/hostage_clips.py writes them).
HOSTAGE_CLIPS = [f"Anim/Hostage/Hostage_{suffix}" for suffix in
                 ["Crouch_idle", "Crouch_dead", "Crouch_hit", "stand_idle", "stand_dead", "stand_hit", "stand_walk",
                  "stand_run"]]


def soldier_clips(prefix):
    return [f"Anim/Soldier/{prefix}{suffix}" for suffix in CLIP_SUFFIXES]


def clips_override(paths):
    """The model's clip list replaced (the rocket soldier's set, or none for the hostage)."""
    return {"path": "", "component": "Animation", "fields": {"clips": paths}}


def role_paths():
    """Colour role → the paths of the segments that wear it."""
    out = {}
    for path, node in walk({"children": [skeleton()]}):
        for c in node.get("components", []):
            if c["type"] == "MeshRenderer":
                out.setdefault(c["color"], []).append(path)
    return out


MODEL_PATH = "Prefabs/Character/Parts/SoldierModel"

# One look: the colour of each role it changes, the gear it switches on and the detail a weak
# phone's copy ("_Y") leaves out.
LOOKS = {
    # desert irregulars: sand shirts, brown trousers, black balaclavas, chest rigs
    "Enemy0": {"colours": {"shirt": [0.62, 0.55, 0.38], "trousers": [0.42, 0.33, 0.22], "headgear": [0.1, 0.1, 0.11],
                           "vest": [0.34, 0.3, 0.2], "gloves": [0.12, 0.12, 0.12]},
               "gear": ["Balaclava", "Vest", "Pouches"]},
    # olive fatigues with helmets
    "Enemy1": {"colours": {"shirt": [0.36, 0.4, 0.26], "trousers": [0.24, 0.26, 0.19], "headgear": [0.27, 0.3, 0.2],
                           "vest": [0.22, 0.25, 0.17]},
               "gear": ["Helmet", "Vest", "Pouches", "Radio"]},
    # street gunmen: black jackets, jeans, red caps
    "Enemy2": {"colours": {"shirt": [0.14, 0.14, 0.16], "trousers": [0.2, 0.27, 0.42], "headgear": [0.7, 0.12, 0.1],
                           "boots": [0.75, 0.72, 0.68]},
               "gear": ["Cap", "CapBrim"]},
    # grey urban camouflage and head wraps
    "Enemy3": {"colours": {"shirt": [0.5, 0.5, 0.52], "trousers": [0.32, 0.34, 0.38], "headgear": [0.86, 0.83, 0.76],
                           "vest": [0.26, 0.27, 0.28], "skin": [0.62, 0.45, 0.32], "gloves": [0.62, 0.45, 0.32]},
               "gear": ["HeadWrap", "Vest", "Pouches"]},
    # the elite in black; the level swaps in the dark material as well
    "EnemySoldier": {"colours": {"shirt": [0.12, 0.12, 0.13], "trousers": [0.1, 0.1, 0.11], "headgear": [0.08, 0.08, 0.09],
                                 "vest": [0.16, 0.16, 0.17], "gloves": [0.08, 0.08, 0.08]},
                     "gear": ["Helmet", "Goggles", "Vest", "Pouches", "Radio"]},
    # rocket soldiers: khaki with a red head wrap, seen from afar
    "Enemy_RPG": {"colours": {"shirt": [0.55, 0.47, 0.33], "trousers": [0.3, 0.28, 0.2], "headgear": [0.72, 0.1, 0.08],
                              "vest": [0.4, 0.33, 0.2]},
                  "gear": ["HeadWrap", "Vest", "Radio"]},
    # our side: navy fatigues, tan helmet and blue armbands
    "Friend": {"colours": {"shirt": [0.2, 0.28, 0.45], "trousers": [0.18, 0.22, 0.32], "headgear": [0.62, 0.56, 0.42],
                           "vest": [0.25, 0.3, 0.38]},
               "gear": ["Helmet", "Vest", "Armband"]},
    # a civilian: white shirt, grey trousers, bare head
    "Hostage": {"colours": {"shirt": [0.9, 0.9, 0.86], "trousers": [0.42, 0.42, 0.44], "boots": [0.25, 0.16, 0.1]},
                "gear": ["Hair"]},
}
DETAIL = ["Eyes", "Pouches", "Radio", "Goggles", "Armband", "Belt"]  # left out on weak phones


def look_overrides(look, roles, weak=False):
    out = []
    for role, colour in look["colours"].items():
        for path in roles[role]:
            out.append({"path": path, "component": "MeshRenderer", "fields": {"color": colour}})
    gear_paths = {p.rsplit("/", 1)[-1]: p for ps in roles.values() for p in ps}
    for gear in look["gear"]:
        if weak and gear in DETAIL:
            continue
        out.append({"path": gear_paths[gear], "active": True})
    if weak:
        for detail in DETAIL:
            if detail not in look["gear"] and detail in ("Eyes", "Belt"):
                out.append({"path": gear_paths[detail], "active": False})
    return out


def character(name, look, model_name, components, tag=None, weak=False, extra=()):
    roles = role_paths()
    node = {"name": name}
    if tag:
        node["tag"] = tag
    node["components"] = components
    body = {"use": MODEL_PATH, "name": model_name, "overrides": look_overrides(look, roles, weak) + list(extra)}
    node["children"] = [body]
    return node


# The actor comes first: the body parts hand it their head bone when they are made. The agent waits
# disabled until the script's first move, so a soldier placed on a ledge stays there until then.
SOLDIER = [{"type": "SoldierAI"}, {"type": "NavAgent", "enabled": False}, {"type": "EnemyWeapon"},
           {"type": "EnemyColliderManager"}, {"type": "EnemyHealth"}, {"type": "CharacterAnimationController"},
           {"type": "EnemyIdentifier"}]


def templates():
    """Resource path → template."""
    out = {MODEL_PATH: model("enemy")}
    for i in range(4):
        name = f"Enemy{i}"
        out[f"Prefabs/Character/{name}"] = character(name, LOOKS[name], "enemy", SOLDIER, "EnemySoldier")
        out[f"Prefabs/Character/{name}_Y"] = character(name + "_Y", LOOKS[name], "enemy", SOLDIER, "EnemySoldier", weak=True)
    out["Prefabs/Character/EnemySoldier"] = character("EnemySoldier", LOOKS["EnemySoldier"], "enemy", SOLDIER, "EnemySoldier")
    out["Prefabs/Character/Enemy_RPG"] = character(
        "Enemy_RPG", LOOKS["Enemy_RPG"], "enemy",
        [{"type": "RPGAI"}, {"type": "NavAgent", "enabled": False}, {"type": "RPGWeapon"},
         {"type": "EnemyColliderManager"}, {"type": "RPGHealth"}, {"type": "RPGAnimationController"}], "EnemySoldier",
        extra=[clips_override(soldier_clips(ROCKET_CLIPS))])
    # A friend's body parts carry the lower-case tag, so the player's shots pass through him.
    friend_tags = [{"path": p, "tag": "friend"} for p in HIT_BONES]
    friend = [{"type": "FriendAI"}] + SOLDIER[1:]
    out["Prefabs/Character/Friend"] = character("Friend", LOOKS["Friend"], "enemy", friend, "Friend", extra=friend_tags)
    out["Prefabs/Character/Hostage"] = character(
        "Hostage", LOOKS["Hostage"], "hostage",
        [{"type": "HostageHealth"}, {"type": "CapsuleCollider", "centre": [0, 0.9, 0], "radius": 0.3, "height": 1.8},
         {"type": "HostageAnimationController"}, {"type": "HostageAI"},
         {"type": "NavAgent", "enabled": False}],
        extra=[clips_override(HOSTAGE_CLIPS)])
    return out
