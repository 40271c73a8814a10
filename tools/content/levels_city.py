"""The scripted levels on the city map (see maps.city for the streets and the blocks)."""

from levelkit import *  # noqa: F403 (the level vocabulary)


def level_0():
    """The first mission: a checkpoint on the main street, a range target to warm up on."""
    return level(0, "KillAllEnemy", 150, [
        player(0, -52, 0),
        entity(PREVIEW, 0, 8, -57, 0, role=UNCARE),
        prop(TARGET, 3, -44, 180, hp=40),
        # a guard walks up and down behind the barriers
        soldier(-6, -17, 90, [walk(5, -17, 90), delay(2), walk(-6, -17, -90), delay(2)], loop=True, hp=80),
        # another crouches behind them and rises at the first shot
        soldier(-1.5, -19.9, 180, [crouch, wait(), stand, attack], hp=80),
        # one comes out from behind the dumpster to take cover and fire
        soldier(-10.5, -29.5, 150, [delay(4), walk(-6, -27, 160), hide, attack], hp=80),
        # their leader runs down from the crossing when the shooting starts
        elite(0, -5, 180, [wait(), run(3, -15, 180), attack], hp=120),
        prop(BARREL, -2.9, -18.9, score=100),
    ])


def level_2():
    """Two marked men among their guards: the leader circles the fountain, his aide waits at the cafe."""
    return level(2, "KillSpecificEnemy", 180, [
        player(-52, 3, 90),
        elite(27, 20, 90, [walk(34, 27, 0), walk(27, 34, -90), walk(20, 27, 180), walk(27, 20, 90)], loop=True),
        soldier(-10, 18, 90, [wait(), run(-6, 12, 180), hide, attack], hp=120, score=200),
        soldier(-26.5, 2.5, -90, [crouch, wait(), stand, attack], role=UNCARE, score=50),
        soldier(-10, -5, 0, [walk(-10, 5, 0), delay(3), walk(-10, -5, 180), delay(3)], role=UNCARE, loop=True,
                score=50),
        soldier(8, 10, -90, [wait(), attack], role=UNCARE, score=50),
        soldier(18, 7, -90, [wait(), hide, attack], role=UNCARE, score=50),
        prop(BARREL, -26.5, 4.6, score=100),
    ])


def level_4():
    """From the north end down the main street, under a rocket man on the shop's roof."""
    return level(4, "KillAllEnemy", 220, [
        player(0, 54, 180),
        rocket(-14, -16, 11, [aim, delay(3), attack, delay(5)], y=5.0),
        soldier(-2.5, 32.8, 0, [crouch, wait(), stand, attack]),
        soldier(2, 19.9, 0, [hide, attack]),
        soldier(15, -4.5, -90, [walk(-15, -4.5, -90), delay(3), walk(15, -4.5, 90), delay(3)], loop=True),
        soldier(10.5, 27.6, 0, [wait(), run_and_attack(6, 22, 0)]),
        prop(BARREL, 1.5, 18.6, score=100),
    ])


def level_5():
    """A truck loads at the south checkpoint and makes for the north end."""
    truck = entity(CAR, 5.4, 0, -46, 0, role=KILL, hp=800, score=500, speed=0.5, events=[
        delay(6), drive(5.4, -24, 0), drive(5.4, 6, 0), delay(4), drive(5.4, 30, 0), drive(5.4, 50, 0),
        mission_fail])
    return level(5, "EliminateEscapeVehicle", 180, [
        player(-3, -6, 180),
        truck,
        soldier(-4.5, -18.8, 0, [crouch, wait(), stand, attack], role=UNCARE, score=50),
        soldier(-1.5, -19.9, 0, [wait(), attack], role=UNCARE, score=50),
        soldier(9, -30, -30, [delay(8), walk(8.5, -14, 0), attack], role=UNCARE, score=50),
        prop(BARREL, 8.5, -20, score=100),
    ])


def level_6():
    """A hostage held at the fountain; a friend fights beside the player."""
    return level(6, "ProtectAndKillAllEnemy", 260, [
        player(4, -8, 30),
        soldier(6, -10, 30, [wait(), run(12, 10, 45), hide, attack], role=PROTECT, hp=300, damage=0,
                kind=FRIEND, attack_target=ENEMY),
        entity(HOSTAGE, 22, 0, 27, 90, role=PROTECT, hp=100, events=[
            crouch, wait(), delay(2), stand, walk(10, 12, 210), walk(4, -4, 190), crouch]),
        # the guard by the hostage turns on him unless stopped
        soldier(31.5, 27, -90, [crouch, delay(30), stand, attack], attack_target=HOSTAGE),
        soldier(18, 18.7, 200, [wait(), hide, attack]),
        soldier(36, 18.7, 200, [crouch, wait(), stand, attack]),
        soldier(12, 40, 180, [walk(12, 12, 180), delay(2), walk(12, 40, 0), delay(2)], loop=True),
        elite(43, 22, -90, [wait(), run(38, 14, 220), attack]),
    ])


def level_21():
    """Six men make for the bomb site in the park; the player holds the west street."""
    site = [(-25, 8), (-42, 18)]
    east = [(8, -6), (-10, -5)] + site

    def runner(x, z, wait_first, path):
        return soldier(x, z, -90, [delay(wait_first)] + route(path) + [mission_fail], hp=110)

    guard = soldier(26, 14, 90, [
        repeat(2, [walk(32, 12, 90), delay(3), walk(22, 12, -90), delay(3)], until="PlayerShoot"),
        *route([(22, 12)] + east), mission_fail], hp=110)
    return level(21, "StopEnemy", 300, [
        player(-30, 8, 90),
        prop(ZONE, -42, 18, 0, scale=(6, 1, 6)),
        guard,
        runner(48, 2, 3, [(30, -5)] + east[1:]),
        runner(50, -5, 12, [(30, -5)] + east[1:]),
        runner(36, -22, 25, [(20, -10), (8, -6)] + east[1:]),
        runner(14, -25, 40, [(8, -6)] + east[1:]),
        elite(45, 8, -90, [delay(55), walk_and_attack(30, 6, -90)] + route(east) + [mission_fail]),
        prop(BARREL, -27, 10, score=100),
    ])


LEVELS = [level_0, level_2, level_4, level_5, level_6, level_21]
