"""Writes the hostage's clips (content/Anim/Hostage): "Hostage_" followed by the posture, keyed on
the bones of the soldier model the hostage wears (Prefabs/Character/Parts/SoldierModel), with
the pose helpers of soldier_clips.py. A hostage carries nothing: standing, his arms hang; crouched,
he kneels with his hands on his head.

    python3 tools/content/hostage_clips.py [output folder]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from soldier_clips import (KNEEL, L_CALF, L_FORE, L_THIGH, L_UPPER, NECK, R_CALF, R_FORE,  # noqa: E402
                           R_THIGH, R_UPPER, SPINE, SPINE1, clip, merge, stride, write_clips)

PREFIX = "Hostage_"


def arms_hanging():
    # Slightly off the body, elbows a little bent.
    return {R_UPPER: (0, 5, -8), R_FORE: (0, 15, 0), L_UPPER: (0, 5, 8), L_FORE: (0, 15, 0)}


def hands_on_head():
    # Both upper arms raised forward and out, forearms folded back over the head.
    return {R_UPPER: (0, 150, -40), R_FORE: (0, 120, 0), L_UPPER: (0, 150, 40), L_FORE: (0, 120, 0)}


def clip_set():
    stand = merge(arms_hanging(), {NECK: (0, -10, 0)})  # head bowed
    kneel = merge(KNEEL, hands_on_head(), {SPINE: (0, -20, 0), NECK: (0, -20, 0)})
    flinch = {SPINE: (0, 25, 0), SPINE1: (0, 10, 0), NECK: (0, 20, 0)}
    fall_back = merge(arms_hanging(), {"body": (-45, 0, 0), "drop": 0.3, SPINE: (0, 20, 0), NECK: (0, 20, 0),
                                       L_THIGH: (0, 45, 0), L_CALF: (0, -70, 0), R_THIGH: (0, 30, 0),
                                       R_CALF: (0, -40, 0)})
    lying = merge(arms_hanging(), {"body": (-88, 0, 0), "lift": 0.12, SPINE: (0, 10, 0), NECK: (0, 15, 0),
                                   R_UPPER: (0, 0, 70), L_UPPER: (0, 0, -70), L_THIGH: (0, 20, 0),
                                   L_CALF: (0, -30, 0)})
    topple = merge(kneel, {"body": (0, 0, 40), "drop": 0.45, SPINE: (0, -25, 0)})
    lying_side = merge(hands_on_head(), {"body": (0, 0, 85), "lift": 0.12, SPINE: (0, -20, 0),
                                         L_THIGH: (0, 70, 0), L_CALF: (0, -90, 0), R_THIGH: (0, 50, 0),
                                         R_CALF: (0, -80, 0)})
    # Walking, the arms hang; running, they pump a little, bent at the elbow.
    walk_arms = arms_hanging()
    run_arms = {R_UPPER: (0, 20, -8), R_FORE: (0, 80, 0), L_UPPER: (0, 20, 8), L_FORE: (0, 80, 0)}
    clips = [
        ("stand_idle", 2.4, "Loop", [(0, stand), (1.2, merge(stand, {SPINE1: (0, 3, 0), NECK: (20, -14, 0)})),
                                     (2.4, stand)]),
        ("stand_walk", 1.1, "Loop", stride(1.1, 22, 30, 4, walk_arms, False)),
        ("stand_run", 0.65, "Loop", stride(0.65, 38, 65, 14, run_arms, True)),
        ("stand_hit", 0.5, "Once", [(0, stand), (0.12, merge(stand, flinch)), (0.5, stand)]),
        ("stand_dead", 1.2, "Once", [(0, stand), (0.15, merge(stand, flinch)), (0.6, fall_back), (1.2, lying)]),
        ("Crouch_idle", 2.0, "Loop", [(0, kneel), (1.0, merge(kneel, {NECK: (0, -28, 0)})), (2.0, kneel)]),
        ("Crouch_hit", 0.5, "Once", [(0, kneel), (0.12, merge(kneel, {SPINE: (0, 5, 0), SPINE1: (0, 15, 0)})),
                                     (0.5, kneel)]),
        ("Crouch_dead", 1.0, "Once", [(0, kneel), (0.4, topple), (1.0, lying_side)]),
    ]
    return {PREFIX + suffix: clip(PREFIX + suffix, length, wrap, keys) for suffix, length, wrap, keys in clips}


def main():
    write_clips("Hostage", clip_set())


if __name__ == "__main__":
    main()
