"""The scripted levels on the desert village map (see maps.sand)."""

from levelkit import *  # noqa: F403 (the level vocabulary)


def level_8():
    """A gunship comes in over the village, rakes the road twice and then fires its missile."""
    heli = entity(HELI, 0, 30, 70, 180, role=KILL, hp=1500, score=1000, speed=2.0, events=[
        fly(0, 24, 20, 180), aim, delay(2), attack, delay(6),
        fly(-30, 22, -10, 150), attack, delay(6),
        fly(28, 22, -20, -120), attack, delay(6),
        fly(0, 26, 10, 180), aim, delay(4), missile, delay(3)])
    return level(8, "EliminateAttackVehicle", 190, [
        player(0, -65, 0),
        heli,
        soldier(-6, -13.8, 180, [crouch, wait(), stand, attack], role=UNCARE, score=50),
        soldier(6.5, -10.8, 180, [hide, attack], role=UNCARE, score=50),
        rocket(-16, 2, 170, [aim, delay(3), attack, delay(8)], role=UNCARE, y=4.5, loop=True),
        prop(BARREL, 3, -48.5, score=100),
    ])


def level_9():
    """Three marked men in the market: the commander at the inn, a courier, a rocket man on a roof."""
    return level(9, "KillSpecificEnemy", 210, [
        player(-40, -40, 45),
        elite(-40, 28, 180, [wait(), run(-35, 20, 160), hide, attack]),
        soldier(-27, 8, 180, [walk(-27, 2, 180), delay(2), walk(-20, 8, 45), delay(2)], loop=True, hp=120,
                score=200),
        rocket(-16, 2, 200, [aim, delay(3), attack, delay(6)], y=4.5, loop=True),
        soldier(-6, -13.8, 200, [crouch, wait(), stand, attack], role=UNCARE, score=50),
        soldier(6.5, -10.8, 220, [hide, attack], role=UNCARE, score=50),
        # fires from the dune, then falls back to the cart
        soldier(-45, -17.5, 200, [wait(), attack, delay(5), stop_attack, run(-36, -12, 120), attack], role=UNCARE,
                score=50),
        soldier(-30, 3.5, 200, [wait(), run_and_attack(-36, -4, 200)], role=UNCARE, score=50),
        prop(BARREL, -25.5, 4, score=100),
    ])


def level_11():
    """Four men head for the fuel depot from the village; the player holds the depot."""
    to_depot = [(2, 25), (2, 40), (30, 46), (47, 51)]

    def runner(x, z, wait_first, lead):
        return soldier(x, z, 0, [delay(wait_first)] + route(lead + to_depot) + [mission_fail], hp=110)

    patrol = soldier(-6, -20, 90, [
        repeat(2, [walk(8, -20, 90), delay(2), walk(-6, -20, -90), delay(2)], until="PlayerShoot"),
        *route([(0, -20)] + to_depot), mission_fail], hp=110)
    return level(11, "StopEnemy", 270, [
        player(32, 40, 200),
        prop(ZONE, 47, 51, 0, scale=(6, 1, 6)),
        patrol,
        runner(0, -30, 8, [(0, -20)]),
        runner(-20, -40, 20, [(-6, -42), (0, -20)]),
        runner(-52, -5, 35, [(-45, 10), (-4, 10)]),
        prop(BARREL, 37, 48, score=100),
    ])


def level_12():
    """The player rides shotgun through the village; ambushers wait along the road."""
    car = entity(PLAYER_CAR, 0, 0, -70, 0, role=CANNOT_KILL, speed=3.0, events=[
        delay(3), drive(0, -40, 0), delay(8), drive(0, -5, 0), delay(10), drive(0, 25, 0), delay(10),
        drive(0, 38, 0)])
    return level(12, "ProtectVehicle", 250, [
        player(0, -70, 0),
        car,
        soldier(3, 41, 180, [wait(), hide, attack], role=PROTECT, hp=300, kind=FRIEND, attack_target=ENEMY),
        soldier(-6, -13.8, 180, [crouch, wait(), stand, attack]),
        soldier(6.5, -10.8, 180, [hide, attack]),
        soldier(15, -21.5, 200, [wait(), walk_and_attack(8, -18, 220)]),
        soldier(-27, 8, 120, [wait(), run(-8, 8, 90), attack]),
        soldier(-6.5, 17.3, 180, [crouch, wait(), stand, attack]),
        elite(7, 20.3, 180, [hide, attack]),
        # climbs onto the flat roof when the shooting starts
        rocket(9, 12, 180, [wait(), teleport(18, 0, 200, y=6.0), aim, delay(3), attack], role=UNCARE),
        prop(BARREL, -4, -16, score=100),
    ])


def level_13():
    """Weapon crates in a walled compound; a truck waits to carry them off."""
    truck = entity(CAR, 40, 0, -46, 90, role=UNCARE, hp=800, score=300, speed=0.6, events=[
        delay(120), drive(62, -52, 110), drive(70, -70, 150), mission_fail])
    return level(13, "DestroyCrates", 270, [
        player(0, -65, 30),
        prop(ZONE, 27, -30, 0, scale=(5, 1, 5)),
        prop(CRATE_L, 33, -37, 0, role=KILL, score=300, hp=200),
        prop(CRATE_S, 36, -23, 0, role=KILL, score=200, hp=120),
        prop(CRATE_L, 45, -38, 90, role=KILL, score=300, hp=200),
        prop(CRATE_S, 45, -22.5, 0, role=KILL, score=200, hp=120),
        truck,
        soldier(32, -30, -90, [wait(), run(27, -31, -90), attack], role=UNCARE, score=50),
        soldier(38, -32, -90, [crouch, wait(), stand, attack], role=UNCARE, score=50),
        soldier(25, -42, 0, [walk(25, -18, 0), delay(3), walk(25, -42, 180), delay(3)], role=UNCARE, loop=True,
                score=50),
        prop(BARREL, 31.5, -33, score=100),
    ])


def level_22():
    """From the transport's open door the player covers the village in a wide clockwise circle,
    so that the village stays on his side."""
    heli = entity(PLAYER_HELI, -50, 20, -40, 0, role=CANNOT_KILL, speed=1.5, events=[
        delay(2), fly(-45, 20, 0, 10), delay(6), fly(-30, 22, 35, 60), delay(8), fly(10, 22, 50, 100),
        delay(8), fly(45, 20, 20, 160), delay(8), fly(35, 20, -30, 220), delay(8), fly(-10, 20, -50, 270),
        delay(8), fly(-45, 20, -30, 330)])
    return level(22, "ProtectVehicle", 300, [
        player(-50, -40, 0),
        heli,
        soldier(-6, -13.8, 200, [wait(), stand, attack]),
        soldier(6.5, -10.8, 160, [hide, attack]),
        soldier(-27, 8, 200, [wait(), run(-26, -5, 180), attack]),
        soldier(28, 14, 220, [crouch, wait(), stand, attack]),
        soldier(-36, 20, 120, [walk(-36, 10, 180), delay(2), walk(-20, 20, 90), delay(2)], loop=True),
        elite(0, 38, 200, [wait(), run_and_attack(3, 25, 200)]),
        rocket(-40, 28, 200, [aim, delay(3), attack, delay(7)], loop=True),
        rocket(16, 4, 220, [delay(10), aim, delay(3), attack, delay(7)], y=6.0, loop=True),
        prop(BARREL, -24, -8, score=100),
    ])


LEVELS = [level_8, level_9, level_11, level_12, level_13, level_22]
