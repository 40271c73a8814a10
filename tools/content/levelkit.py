"""Writing level files: entities and their scripts in world units and degrees, stored as the
level file wants them (vectors in thousandths, enumerations as numbers)."""

# Entity kinds.
ENEMY, HELI, CAR, RPG, PLAYER, PLAYER_CAR, PLAYER_HELI, HOSTAGE, FRIEND, BARREL, ZONE, \
    CRATE_L, CRATE_S, TANK, PREVIEW, ENEMY_DARK, TARGET = range(17)
# Roles.
KILL, CANNOT_KILL, PROTECT, UNCARE = range(4)
# Script steps.
(WALK, RUN, ATTACK, DELAY, WAIT_SIGNAL, AIM, RUN_AND_ATTACK, MISSION_FAIL, MISSILE_ATTACK, CROUCH,
 STAND, SUB_EVENT, TRANSFORM_TO, STOP_ATTACK, CROUCH_HIDE, WALK_AND_ATTACK) = range(16)
# Mission types of the level table → the file's level type.
LEVEL_TYPE = {"KillAllEnemy": 0, "KillSpecificEnemy": 1, "EliminateEscapeVehicle": 2,
              "EliminateAttackVehicle": 3, "ProtectAndKillAllEnemy": 4, "ProtectVehicle": 5,
              "StopEnemy": 6, "DestroyCrates": 7}

EYE = 1.6


def v3(x, y, z):
    """A file vector: thousandths, truncated toward zero as the game writes them."""
    return {"x": int(x * 1000), "y": int(y * 1000), "z": int(z * 1000)}


def at(x, y, z, yaw=0.0):
    return {"position": v3(x, y, z), "rotation": v3(0, yaw, 0)}


# Script steps --------------------------------------------------------------------------------
def _move(kind, x, z, yaw, y=0.0, speed=1.0):
    return {"eventType": kind, "moveTarget": at(x, y, z, yaw), "speedFactor": speed}


def walk(x, z, yaw=0.0, y=0.0):
    return _move(WALK, x, z, yaw, y)


def run(x, z, yaw=0.0, y=0.0):
    return _move(RUN, x, z, yaw, y)


def run_and_attack(x, z, yaw=0.0):
    return _move(RUN_AND_ATTACK, x, z, yaw)


def walk_and_attack(x, z, yaw=0.0):
    return _move(WALK_AND_ATTACK, x, z, yaw)


def fly(x, y, z, yaw=0.0, speed=0.0):
    """A vehicle's move; a speed above 0 sets its travel speed from here on."""
    return _move(WALK, x, z, yaw, y, speed)


def drive(x, z, yaw=0.0, speed=0.0):
    return _move(RUN, x, z, yaw, 0.0, speed)


def teleport(x, z, yaw=0.0, y=0.0):
    return _move(TRANSFORM_TO, x, z, yaw, y)


def step(kind):
    return {"eventType": kind, "speedFactor": 1.0}


def delay(seconds):
    return {"eventType": DELAY, "delaySeconds": float(seconds), "speedFactor": 1.0}


def wait(signal="PlayerShoot"):
    return {"eventType": WAIT_SIGNAL, "waitSignal": signal, "speedFactor": 1.0}


def repeat(times, events, until=None):
    sub = {"loopTime": times, "events": list(events)}
    if until:
        sub["terminalSignal"] = until
    return {"eventType": SUB_EVENT, "subEvent": sub, "speedFactor": 1.0}


attack, aim, crouch, stand, hide = step(ATTACK), step(AIM), step(CROUCH), step(STAND), step(CROUCH_HIDE)
stop_attack, missile, mission_fail = step(STOP_ATTACK), step(MISSILE_ATTACK), step(MISSION_FAIL)


def route(points, move=run):
    """Moves along ground points (x, z), each facing on along the way."""
    from mapkit import yaw_towards
    out = []
    for i, (x, z) in enumerate(points):
        px, pz = points[i - 1] if i else (x, z - 1)
        out.append(move(x, z, yaw_towards(px, pz, x, z)))
    return out


# Entities ------------------------------------------------------------------------------------
def entity(kind, x, y, z, yaw=0.0, role=KILL, events=(), loop=False, hp=0, damage=0, hit_rate=0.0,
           score=0, speed=0.0, attack_target=PLAYER, scale=None):
    e = {"type": kind, "targetMission": role, "attackTarget": attack_target,
         "spawnPosition": v3(x, y, z), "spawnRotation": v3(0, yaw, 0)}
    if scale:
        e["spawnScale"] = v3(*scale)
    if events:
        e["events"] = list(events)
    if loop:
        e["eventLoop"] = True
    for key, value in (("hp", hp), ("attackDamage", damage), ("hitRate", hit_rate), ("score", score),
                       ("speedFactor", speed)):
        if value:
            e[key] = value
    return e


def player(x, z, yaw=0.0, y=0.0):
    """The player's start, given by his feet; the file keeps his eye."""
    return entity(PLAYER, x, y + EYE, z, yaw, role=CANNOT_KILL)


def soldier(x, z, yaw, events=(), role=KILL, hp=100, damage=10, hit_rate=0.3, score=100, y=0.0,
            kind=ENEMY, loop=False, attack_target=PLAYER):
    return entity(kind, x, y, z, yaw, role, events, loop, hp, damage, hit_rate, score,
                  attack_target=attack_target)


def elite(x, z, yaw, events=(), role=KILL, hp=160, damage=14, hit_rate=0.4, score=200, y=0.0, loop=False):
    return soldier(x, z, yaw, events, role, hp, damage, hit_rate, score, y, ENEMY_DARK, loop)


def rocket(x, z, yaw, events=(), role=KILL, hp=120, damage=35, score=250, y=0.0, loop=False):
    return entity(RPG, x, y, z, yaw, role, events, loop, hp=hp, damage=damage, score=score)


def prop(kind, x, z, yaw=0.0, score=0, hp=0, y=0.0, role=UNCARE, scale=None):
    return entity(kind, x, y, z, yaw, role, hp=hp, score=score, scale=scale)


def level(no, mission_type, time, entities):
    return {"no": no, "type": LEVEL_TYPE[mission_type], "levelTime": float(time), "targetScore": 0,
            "entities": entities}
