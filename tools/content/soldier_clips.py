"""Writes the soldier clips (content/Anim/Soldier): the rifleman's set "Enemy_M_assault..." and
the rocket soldier's "Enemy_M_RPG...", keyed on the bones of the soldier model
(Prefabs/Character/Parts/SoldierModel). Poses are bends of each bone about its own rest axes;
a clip stores each bone's whole local rotation (rest pose times bend), so the rest pose below
must match the model's.

    python3 tools/content/soldier_clips.py [output folder]
"""
import json
import math
import os
import sys

# Quaternions (x, y, z, w); Euler angles in degrees applied Z, then X, then Y, as the engine does.
def qmul(a, b):
    ax, ay, az, aw = a
    bx, by, bz, bw = b
    return (aw * bx + ax * bw + ay * bz - az * by,
            aw * by - ax * bz + ay * bw + az * bx,
            aw * bz + ax * by - ay * bx + az * bw,
            aw * bw - ax * bx - ay * by - az * bz)


def axis(direction, degrees):
    half = math.radians(degrees) / 2
    s = math.sin(half)
    return (direction[0] * s, direction[1] * s, direction[2] * s, math.cos(half))


def euler(x, y, z):
    return qmul(qmul(axis((0, 1, 0), y), axis((1, 0, 0), x)), axis((0, 0, 1), z))


# Bones, by their path below the model.
ROOT = "Bip001"
PELVIS = ROOT + "/Bip001 Pelvis"
SPINE = PELVIS + "/Bip001 Spine"
SPINE1 = SPINE + "/Bip001 Spine1"
NECK = SPINE1 + "/Bip001 Neck"
R_UPPER = NECK + "/Bip001 R Clavicle/Bip001 R UpperArm"
R_FORE = R_UPPER + "/Bip001 R Forearm"
L_UPPER = NECK + "/Bip001 L Clavicle/Bip001 L UpperArm"
L_FORE = L_UPPER + "/Bip001 L Forearm"
L_THIGH = SPINE + "/Bip001 L Thigh"
L_CALF = L_THIGH + "/Bip001 L Calf"
R_THIGH = SPINE + "/Bip001 R Thigh"
R_CALF = R_THIGH + "/Bip001 R Calf"

# The model's rest rotations: the pelvis turns every bone below it to run along its own x.
REST = {PELVIS: (0, 0, 90)}
# The bones every clip sets, so that no clip inherits another's pose.
KEYED = [SPINE, SPINE1, NECK, R_UPPER, R_FORE, L_UPPER, L_FORE, L_THIGH, L_CALF, R_THIGH, R_CALF]
# Keys of a pose that move the whole body rather than one bone (through the root "Bip001").
BODY_KEYS = ("drop", "lift", "back", "body")

# A pose maps a bone to its bend (x, y, z degrees about the bone's rest axes) and may move the
# root: "drop" and "lift" (metres down and up), "back" (metres along z) and "body" (Euler
# degrees). Below the pelvis each bone's x runs along it, y points to the figure's left and z
# forward, so a positive y bend swings a leg or an arm forward, a negative one bends a knee or
# leans the spine forward; a z bend swings an arm to the side.
def legs(left_hip, left_knee, right_hip, right_knee):
    return {L_THIGH: (0, left_hip, 0), L_CALF: (0, left_knee, 0), R_THIGH: (0, right_hip, 0), R_CALF: (0, right_knee, 0)}


def arms_rifle():
    # The right hand at the grip, the left under the barrel, at shoulder height.
    return {R_UPPER: (0, 40, -10), R_FORE: (0, 60, 0), L_UPPER: (0, 70, 20), L_FORE: (0, 15, 0)}


def arms_low():
    # The rifle carried low across the body.
    return {R_UPPER: (0, 10, 0), R_FORE: (0, 45, 0), L_UPPER: (0, 30, 20), L_FORE: (0, 30, 0)}


def arms_rocket():
    # The launcher on the right shoulder: the right hand at its grip, the left forward under the tube.
    return {R_UPPER: (0, 60, 10), R_FORE: (0, 150, 0), L_UPPER: (0, 90, 40), L_FORE: (0, 0, 0)}


def merge(*poses):
    out = {}
    for pose in poses:
        out.update(pose)
    return out


# Kneeling on the right knee, and ducked low behind cover.
KNEEL = merge(legs(90, -84, 5, -95), {SPINE: (0, -10, 0), "drop": 0.46})
DUCK = merge(legs(95, -125, 95, -125), {SPINE: (0, -45, 0), SPINE1: (0, -15, 0), NECK: (0, 25, 0), "drop": 0.58})


def clip(name, length, wrap, keys):
    """A clip of (time, pose) keys."""
    bones = sorted({b for _, pose in keys for b in pose if b not in BODY_KEYS} | set(KEYED))
    root = {"bone": ROOT,
            "position": [{"time": t, "value": [0, round(-p.get("drop", 0.0) + p.get("lift", 0.0), 4),
                                               round(p.get("back", 0.0), 4)]} for t, p in keys],
            "rotation": [{"time": t, "euler": list(p.get("body", (0, 0, 0)))} for t, p in keys]}
    tracks = [root]
    for bone in bones:
        rest = euler(*REST.get(bone, (0, 0, 0)))
        rotation = [{"time": t, "quaternion": [round(c, 5) for c in qmul(rest, euler(*p.get(bone, (0, 0, 0))))]}
                    for t, p in keys]
        tracks.append({"bone": bone, "rotation": rotation})
    return {"name": name, "length": length, "wrapMode": wrap, "tracks": tracks}


def stride(length, swing, knee, lean, arms, run):
    """A walk or run cycle: the legs swing apart and back, the trailing knee bends."""
    keys = []
    for i, t in enumerate([0, length / 4, length / 2, 3 * length / 4, length]):
        s = [0, 1, 0, -1, 0][i]
        pose = merge(arms, {SPINE: (0, -lean, 0),
                            L_THIGH: (0, swing * s, 0), R_THIGH: (0, -swing * s, 0),
                            L_CALF: (0, -knee * max(0, -s) - 5, 0), R_CALF: (0, -knee * max(0, s) - 5, 0),
                            "lift": 0.03 * abs(s) * (1 if run else 0.3)})
        keys.append((round(t, 4), pose))
    return keys


def clip_set(prefix, rocket):
    aim_arms = arms_rocket() if rocket else arms_rifle()
    # The kick of a shot: the upper body and the arm thrown back a little (the rocket harder).
    kick = 14 if rocket else 6
    recoil = merge(aim_arms, {SPINE1: (0, kick, 0), NECK: (0, kick / 2, 0),
                              R_UPPER: (0, aim_arms[R_UPPER][1] - kick, aim_arms[R_UPPER][2])})
    aim = merge(aim_arms, {SPINE1: (0, -5, 0)})
    kneel_aim = merge(KNEEL, aim)
    kneel_shot = merge(KNEEL, recoil)
    duck = merge(DUCK, arms_low())
    walk_arms = arms_rocket() if rocket else arms_low()
    idle = arms_low() if not rocket else merge(arms_low(), {R_UPPER: (0, 30, 10), R_FORE: (0, 120, 0)})
    fall_back = merge(arms_low(), {"body": (-45, 0, 0), "drop": 0.3, SPINE: (0, 20, 0), NECK: (0, 20, 0),
                                   L_THIGH: (0, 45, 0), L_CALF: (0, -70, 0), R_THIGH: (0, 30, 0), R_CALF: (0, -40, 0)})
    lying = merge(arms_low(), {"body": (-88, 0, 0), "drop": 0.0, "lift": 0.12, "back": 0.0, SPINE: (0, 10, 0),
                               NECK: (0, 15, 0), R_UPPER: (0, 0, 60), L_UPPER: (0, 0, -60), L_THIGH: (0, 20, 0),
                               L_CALF: (0, -30, 0)})
    topple = merge(KNEEL, arms_low(), {"body": (0, 0, 40), "drop": 0.45, SPINE: (0, -25, 0)})
    lying_side = merge(arms_low(), {"body": (0, 0, 85), "drop": 0.0, "lift": 0.12, SPINE: (0, -20, 0),
                                    L_THIGH: (0, 70, 0), L_CALF: (0, -90, 0), R_THIGH: (0, 50, 0), R_CALF: (0, -80, 0),
                                    R_UPPER: (0, 40, 0)})
    clips = [
        ("idle_stand_01", 2.0, "Loop", [(0, idle), (1.0, merge(idle, {SPINE1: (0, 3, 0), NECK: (0, -3, 0)})), (2.0, idle)]),
        ("idle_stand_02", 3.0, "Loop", [(0, idle), (1.0, merge(idle, {NECK: (35, 0, 0)})),
                                        (2.0, merge(idle, {NECK: (-35, 0, 0)})), (3.0, idle)]),
        ("idle_stand_03", 2.4, "Loop", [(0, idle), (1.2, merge(idle, {SPINE: (0, 0, 4), L_THIGH: (0, 0, -4),
                                                                       R_THIGH: (0, 0, -4), L_CALF: (0, -8, 0)})),
                                        (2.4, idle)]),
        ("aim_stand_01", 1.0, "Loop", [(0, aim), (0.5, merge(aim, {SPINE1: (0, -6, 0)})), (1.0, aim)]),
        ("shoot_stand_01", 0.3, "Once", [(0, aim), (0.08, recoil), (0.3, aim)]),
        ("hit_stand_01", 0.5, "Once", [(0, aim), (0.12, merge(aim, {SPINE: (0, 25, 0), SPINE1: (0, 10, 0), NECK: (0, 15, 0),
                                                                     R_UPPER: (0, 20, 0), L_UPPER: (0, 20, 0)})),
                                       (0.5, aim)]),
        ("dead_stand_01", 1.2, "Once", [(0, aim), (0.15, merge(aim, {SPINE: (0, 30, 0), NECK: (0, 20, 0)})),
                                        (0.6, fall_back), (1.2, lying)]),
        ("_walk_01", 1.0, "Loop", stride(1.0, 25, 35, 3, walk_arms, False)),
        ("_run_01", 0.6, "Loop", stride(0.6, 40, 70, 15, walk_arms, True)),
        # The legs of the running shot, which plays it backwards under the shooting upper body.
        ("_run_02", 0.7, "Loop", stride(0.7, 35, 60, 10, aim_arms, True)),
        # The crouched aim is "hide_crouch_01", ducking behind cover "aim_crouch_01".
        ("hide_crouch_01", 1.0, "Loop", [(0, kneel_aim), (0.5, merge(kneel_aim, {SPINE1: (0, -4, 0)})), (1.0, kneel_aim)]),
        ("aim_crouch_01", 1.0, "Loop", [(0, duck), (0.5, merge(duck, {NECK: (0, 25, 0)})), (1.0, duck)]),
        ("shoot_crouch_01", 0.3, "Once", [(0, kneel_aim), (0.08, kneel_shot), (0.3, kneel_aim)]),
        ("hit_crouch_01", 0.5, "Once", [(0, kneel_aim), (0.12, merge(kneel_aim, {SPINE: (0, 15, 0), SPINE1: (0, 15, 0),
                                                                                  NECK: (0, 20, 0)})),
                                        (0.5, kneel_aim)]),
        ("dead_crouch_01", 1.0, "Once", [(0, kneel_aim), (0.4, topple), (1.0, lying_side)]),
    ]
    return {prefix + suffix: clip(prefix + suffix, length, wrap, keys) for suffix, length, wrap, keys in clips}


def write_clips(folder, clips):
    """Writes each clip (name → clip) as <folder>/<name>.clip.json: the folder from the command
    line, else content/Anim/<folder>."""
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "content", "Anim", folder)
    os.makedirs(out, exist_ok=True)
    for name, data in clips.items():
        with open(os.path.join(out, name + ".clip.json"), "w") as f:
            json.dump(data, f, indent=1)
            f.write("\n")


def main():
    write_clips("Soldier", {**clip_set("Enemy_M_assault", False), **clip_set("Enemy_M_RPG", True)})


if __name__ == "__main__":
    main()
