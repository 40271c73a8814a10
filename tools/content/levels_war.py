"""The scripted levels on the battlefield map (see maps.war)."""

from levelkit import *  # noqa: F403 (the level vocabulary)


def level_15():
    """Over our trench and across the field to theirs; a tank stands abandoned on the way."""
    return level(15, "KillAllEnemy", 280, [
        player(0, -62, 0),
        prop(TANK, -30, -20, 40, score=500, hp=2000),
        soldier(-30, 31.2, 180, [crouch, wait(), stand, attack]),
        soldier(-20, 31.2, 180, [hide, attack]),
        soldier(10, 31.2, 180, [crouch, wait(), stand, attack]),
        soldier(20, 31.2, 180, [wait(), attack]),
        soldier(-15, 10.5, 180, [wait(), run_and_attack(-8, 4, 180)]),
        elite(12, 11, 180, [wait(), walk_and_attack(4, 2, 200)]),
        elite(35, 36, 200, [delay(10), run(31, 20, 200), attack]),
        rocket(-15, 31, 180, [aim, delay(3), attack, delay(6)], y=12.0, loop=True),
        soldier(-40, 1.5, 90, [walk(-10, 1.5, 90), delay(3), walk(-40, 1.5, -90), delay(3)], role=UNCARE, loop=True,
                score=50),
        prop(BARREL, -21, 32, score=100),
        prop(BARREL, 9, 12, score=100),
    ])


def level_16():
    """Two trucks make a run along the road across the field, one after the other."""
    def truck(x, wait_first):
        return entity(CAR, x, 0, 1, -90, role=KILL, hp=800, score=500, speed=0.5, events=[
            delay(wait_first), drive(30, 1, -90), delay(10), drive(-20, 1, -90), delay(8), drive(-80, 1, -90),
            mission_fail])
    return level(16, "EliminateEscapeVehicle", 220, [
        player(-40, -20, 80),
        truck(78, 5),
        truck(84, 25),
        soldier(-50, -6.5, 0, [crouch, wait(), stand, attack], role=UNCARE, score=50),
        soldier(-20, 6, 180, [wait(), attack], role=UNCARE, score=50),
        soldier(45, -7, 0, [wait(), run(40, -12, 200), attack], role=UNCARE, score=50),
        prop(BARREL, -48, -6, score=100),
    ])


def level_18():
    """Two hostages behind the ruined church; free them and bring them out west."""
    def hostage(z, wait_first):
        return entity(HOSTAGE, -23, 0, z, 180, role=PROTECT, hp=100, events=[
            crouch, wait(), delay(wait_first), stand, run(-24, 4, 180), run(-35, -10, 220), run(-55, -28, 230), crouch])
    return level(18, "ProtectAndKillAllEnemy", 300, [
        player(-60, -30, 60),
        hostage(18, 2),
        hostage(22, 4),
        soldier(-6, -30, 60, [wait(), run(-20, -20, 0), hide, attack], role=PROTECT, hp=300, kind=FRIEND,
                attack_target=ENEMY),
        soldier(-24, 24, 200, [crouch, delay(40), stand, attack], attack_target=HOSTAGE),
        soldier(-26, 5, 220, [wait(), attack]),
        soldier(-30, 31.2, 200, [crouch, wait(), stand, attack]),
        soldier(-45, 21.5, 200, [hide, attack]),
        soldier(-8, 8, 240, [walk(-8, 36, 0), delay(3), walk(-8, 8, 180), delay(3)], loop=True),
        elite(-35, 35, 200, [wait(), run(-35, 25, 180), attack]),
        # one rocket is fatal: on the tower he warns for five seconds once the shooting starts
        rocket(-15, 31, 220, [wait(), aim, delay(5), attack], y=12.0),
    ])


def level_19():
    """Two gunships cross the battlefield from both sides; bring both down before their missiles."""
    east = entity(HELI, 60, 30, 70, 220, role=KILL, hp=1500, score=1000, speed=2.0, events=[
        fly(30, 24, 10, 200), aim, delay(2), attack, delay(6), fly(50, 22, -20, 240), attack, delay(6),
        fly(20, 26, 0, 200), aim, delay(4), missile, delay(3)])
    west = entity(HELI, -70, 28, 60, 140, role=KILL, hp=1500, score=1000, speed=2.0, events=[
        delay(25), fly(-40, 24, 10, 160), aim, delay(2), attack, delay(6), fly(-10, 22, -10, 120), attack,
        delay(6), fly(-30, 26, 0, 150), aim, delay(4), missile, delay(3)])
    return level(19, "EliminateAttackVehicle", 230, [
        player(20, -44, 0),
        east,
        west,
        soldier(-30, 31.2, 180, [hide, attack], role=UNCARE, score=50),
        soldier(30, 31.2, 180, [crouch, wait(), stand, attack], role=UNCARE, score=50),
        prop(BARREL, 22, -38, score=100),
    ])


def level_24():
    """The enemy's supply depot: six crates of arms round the hangar."""
    return level(24, "DestroyCrates", 300, [
        player(0, -62, 0),
        prop(CRATE_L, -16, 70, 0, role=KILL, score=300, hp=200),
        prop(CRATE_L, 16, 70, 0, role=KILL, score=300, hp=200),
        prop(CRATE_S, -4, 63.5, 0, role=KILL, score=200, hp=120),
        prop(CRATE_S, 4, 63.5, 0, role=KILL, score=200, hp=120),
        prop(CRATE_L, -20, 58, 30, role=KILL, score=300, hp=200),
        prop(CRATE_S, 18, 58, 0, role=KILL, score=200, hp=120),
        soldier(-8, 61.5, 180, [crouch, wait(), stand, attack], role=UNCARE, score=50),
        soldier(10, 61.5, 180, [hide, attack], role=UNCARE, score=50),
        soldier(0, 50, 180, [walk(-20, 50, -90), delay(3), walk(20, 50, 90), delay(3)], role=UNCARE, loop=True,
                score=50),
        soldier(24, 64, 200, [wait(), run(22, 52, 180), attack], role=UNCARE, score=50),
        rocket(0, 66, 180, [wait(), aim, delay(3), attack, delay(6)], role=UNCARE),
        prop(BARREL, 2, 62, score=100),
    ])


LEVELS = [level_15, level_16, level_18, level_19, level_24]
