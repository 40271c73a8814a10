"""Vehicles, the level props the builder places and the soldiers' guns: boxes, cylinders and
spheres in the colours of each, with the named points the game's code looks up."""

from characters import MODEL_PATH, LOOKS, look_overrides, role_paths
from jsonfmt import vec
from mapkit import trim
import effects

OLIVE = (0.3, 0.34, 0.22)
SAND_STRIPE = (0.62, 0.55, 0.38)
TYRE = (0.07, 0.07, 0.07)
GLASS = (0.15, 0.22, 0.28)
IGNORE_RAYCAST = 2  # the player's own vehicle lets his shots through


def point(name, x, y, z, yaw=0.0, children=None):
    node = {"name": name, "position": vec(x, y, z)}
    if yaw:
        node["rotation"] = vec(0, yaw, 0)
    if children:
        node["children"] = children
    return node


def sparks(name, x, y, z, colour=(1.0, 0.8, 0.4, 1.0)):
    return {"name": name, "position": vec(x, y, z), "components": [{
        "type": "ParticleSystem", "playOnAwake": False, "emission": False, "startLifetime": 0.06,
        "startSpeed": 1.0, "startSize": 0.35, "emissionRate": 200, "maxParticles": 16, "coneAngle": 12,
        "startColor": list(colour)}]}


def wheels(xs, zs, y, radius, width):
    out = []
    for side, x in (("L", -xs), ("R", xs)):
        for end, z in (("F", zs), ("B", -zs)):
            out.append(trim(f"Wheel{end}{side}", x, y, z, width, radius * 2, radius * 2, TYRE, mesh="cylinder"))
    return out


def wheel_colliders(xs, zs, mount_y, radius):
    """The wheels the car rolls on: suspension mounts above the drawn wheels."""
    return [{"name": f"{end}{side}", "position": vec(x, mount_y, z),
             "components": [{"type": "WheelCollider", "radius": radius, "suspensionDistance": 0.3}]}
            for end, z in (("F", zs), ("B", -zs)) for side, x in (("L", -xs), ("R", xs))]


def rolling_wheels(xs, zs, y, radius, width):
    """Drawn wheels that turn with the wheels the car rolls on (its "Wheels" children)."""
    return [{"name": f"Wheel{end}{side}", "position": vec(x, y, z),
             "components": [{"type": "WheelAlign", "wheelCollider": f"Wheels/{end}{side}:WheelCollider"}],
             # the tyre's axle lies across the car
             "children": [{**trim("Tyre", 0, 0, 0, radius * 2, width / 2, radius * 2, TYRE, mesh="cylinder"),
                           "rotation": [0, 0, 90]}]}
            for end, z in (("F", zs), ("B", -zs)) for side, x in (("L", -xs), ("R", xs))]


def seated_friend(name, x, y, z, yaw, look="Friend"):
    """A friendly figure riding along: the soldier model in our colours, sitting still."""
    return {"name": name, "position": vec(x, y, z), "rotation": vec(0, yaw, 0), "children": [
        {"use": MODEL_PATH, "name": "enemy", "overrides": look_overrides(LOOKS[look], role_paths())}]}


def crouching_crewman(name, x, y, z, yaw, look="Friend"):
    """A friendly figure kneeling to aim: the soldier model with its animation machine, which the
    level builder puts into its crouch-aim pose when the vehicle is placed."""
    return {**seated_friend(name, x, y, z, yaw, look), "components": [{"type": "CharacterAnimationController"}]}


def vehicle_effect():
    """The smoke and blast of the player's vehicle, at its "SmogPosition" and "ExplosionPosition"."""
    return {"type": "PlayerVehicleEffect", "smogPosition": "SmogPosition", "explosionPosition": "ExplosionPosition"}


def player_car():
    """An open jeep with a standing gunner's place behind the cab; a driver rides in front."""
    body = [
        trim("Chassis", 0, 0.75, 0, 2.0, 0.5, 4.4, OLIVE),
        trim("Bonnet", 0, 1.1, 1.4, 1.9, 0.35, 1.5, OLIVE),
        trim("Cab", 0, 1.25, 0.2, 1.9, 0.45, 1.0, (0.26, 0.3, 0.19)),
        trim("Windscreen", 0, 1.65, 0.62, 1.8, 0.5, 0.06, GLASS),
        trim("BedSides", 0, 1.2, -1.3, 2.0, 0.4, 1.8, (0.26, 0.3, 0.19)),
        trim("RollBar", 0, 1.9, -0.6, 1.9, 0.1, 0.1, (0.15, 0.15, 0.15)),
        trim("Stripe", 0, 1.29, 1.4, 0.4, 0.02, 1.5, SAND_STRIPE),
        trim("Lights", 0, 0.95, 2.21, 1.4, 0.15, 0.04, (0.95, 0.92, 0.7)),
    ] + wheels(0.95, 1.45, 0.45, 0.45, 0.35)
    return {"name": "PlayerCar", "layer": IGNORE_RAYCAST,
            "components": [{"type": "AudioSource", "clip": "Sound/fx_engine_car", "loop": True, "playOnAwake": False},
                           {"type": "VehicleEngine"}, vehicle_effect()],
            "children": [
                {"name": "Body", "layer": IGNORE_RAYCAST, "position": [0, 0, 0],
                 "components": [{"type": "BoxCollider", "centre": [0, 0.9, 0], "size": [2.0, 1.1, 4.4]}],
                 "children": body},
                point("PlayerPosition", 0, 1.0, -1.2),
                seated_friend("Friend", -0.45, 0.55, 0.3, 0),
                point("SmogPosition", 0, 1.4, 1.6), point("ExplosionPosition", 0, 1.0, 0),
            ]}


def player_helicopter():
    """A transport helicopter with the side door open: the player kneels in it, a crewman beside."""
    hull = [
        trim("Body", 0, 0, 0, 2.6, 2.4, 7.0, (0.24, 0.3, 0.36), mesh="capsule"),
        trim("Cockpit", 0, 0.2, 2.9, 2.0, 1.6, 1.6, GLASS, mesh="sphere"),
        trim("TailBoom", 0, 0.4, -6.0, 0.6, 0.6, 6.0, (0.24, 0.3, 0.36)),
        trim("TailFin", 0, 1.3, -8.8, 0.15, 1.8, 1.0, (0.24, 0.3, 0.36)),
        trim("SkidL", -1.2, -1.5, 0, 0.12, 0.12, 5.0, (0.15, 0.15, 0.15)),
        trim("SkidR", 1.2, -1.5, 0, 0.12, 0.12, 5.0, (0.15, 0.15, 0.15)),
        trim("Door", 1.31, 0, 0, 0.04, 1.6, 1.8, (0.08, 0.08, 0.1)),
        trim("Roundel", -1.31, 0.3, -1.5, 0.04, 0.8, 0.8, (0.85, 0.85, 0.85), mesh="cylinder"),
    ]
    rotor = [trim("Mast", 0, 1.8, 0, 0.3, 1.2, 0.3, (0.2, 0.2, 0.2), mesh="cylinder"),
             # parked at 45 degrees, so that no blade hangs over the door the player looks out of
             trim("BladeA", 0, 2.4, 0, 11.0, 0.03, 0.3, (0.12, 0.12, 0.12), yaw=45),
             trim("BladeB", 0, 2.4, 0, 0.3, 0.03, 11.0, (0.12, 0.12, 0.12), yaw=45),
             trim("TailRotor", 0.35, 1.3, -8.8, 0.05, 1.8, 0.2, (0.12, 0.12, 0.12))]
    return {"name": "PlayerHelicopter", "layer": IGNORE_RAYCAST,
            "components": [{"type": "AudioSource", "clip": "Sound/fx_engine_helicopter", "loop": True,
                            "playOnAwake": False},
                           {"type": "VehicleEngine"}, vehicle_effect()],
            "children": [
                {"name": "Hull", "layer": IGNORE_RAYCAST,
                 "components": [{"type": "BoxCollider", "centre": [0, 0, 0], "size": [2.6, 2.4, 7.0]}],
                 "children": hull},
                {"name": "Rotor", "children": rotor},
                point("PlayerPosition", 1.1, -0.6, 0.2, 90),  # kneeling in the open right-hand door
                seated_friend("Friend", -0.5, -1.2, 2.2, 0),
                # a door gunner behind the player's shoulder; he rides along for the whole level
                crouching_crewman("Crewman", 0.7, -1.2, -1.3, 90),
                point("SmogPosition", 0, 1.4, -1.0), point("ExplosionPosition", 0, 0, 0),
            ]}


def enemy_helicopter():
    """A gunship: dark olive, stub wings with gun and rocket pods; the hit parts as before."""
    body = [
        trim("Body", 0, 0, 0, 2.0, 2.0, 7.0, (0.28, 0.32, 0.22), mesh="capsule"),
        trim("Canopy", 0, 0.5, 2.4, 1.4, 1.1, 2.0, GLASS, mesh="sphere"),
        trim("TailBoom", 0, 0.3, -6.0, 0.5, 0.5, 6.0, (0.28, 0.32, 0.22)),
        trim("TailFin", 0, 1.1, -8.8, 0.12, 1.6, 1.0, (0.28, 0.32, 0.22)),
        trim("Wings", 0, -0.2, 0.2, 4.6, 0.12, 1.0, (0.22, 0.25, 0.17)),
        trim("PodL", -2.1, -0.5, 0.3, 0.4, 0.4, 1.6, (0.15, 0.15, 0.14), mesh="cylinder"),
        trim("PodR", 2.1, -0.5, 0.3, 0.4, 0.4, 1.6, (0.15, 0.15, 0.14), mesh="cylinder"),
        trim("Stripe", 0, 1.0, -1.0, 0.6, 0.04, 4.0, SAND_STRIPE),
        trim("SkidL", -1.0, -1.3, 0.3, 0.1, 0.1, 4.4, (0.12, 0.12, 0.12)),
        trim("SkidR", 1.0, -1.3, 0.3, 0.1, 0.1, 4.4, (0.12, 0.12, 0.12)),
    ]
    return {"name": "Enemy_helicopter", "tag": "Helicopter",
            "components": [{"type": "HelicopterHealth"},
                           {"type": "Rigidbody", "mass": 2000, "isKinematic": True, "useGravity": False},
                           {"type": "AudioSource", "clip": "Sound/fx_engine_helicopter", "loop": True,
                            "playOnAwake": False},
                           {"type": "HelicopterEngine", "mainRotor": "Container/zhishengfeiji_d_01",
                            "tailRotor": "Container/TailRotor"},
                           {"type": "EnemyHelicBehavior"},
                           {"type": "HelicEngine"},
                           # the hover: the body bobs and rolls a little on its way
                           {"type": "Animation", "defaultClip": "Anim/Vehicle/Enemy_helicopter_01",
                            "playAutomatically": True}],
            "children": [{"name": "Container", "children": [
                {"name": "Hull", "tag": "Helicopter", "components": [
                    {"type": "BoxCollider", "centre": [0, 0, 0], "size": [2.0, 2.0, 7.0]},
                    {"type": "CommonColliderReceiver", "target": "."}]},
                {"name": "Engine", "tag": "Helicopter", "position": [0, 1.2, -0.5], "components": [
                    {"type": "BoxCollider", "size": [1.0, 0.5, 1.5]},
                    {"type": "VitalDamageReceiver", "target": "."}],
                 "children": [trim("Exhaust", 0, 0, 0, 0.9, 0.45, 1.4, (0.18, 0.18, 0.16))]},
                {"name": "zhishengfeiji_d", "children": body},
                {"name": "zhishengfeiji_cash", "active": False, "children": [
                    trim("Wreck", 0, -0.4, 0, 2.0, 1.6, 6.0, (0.1, 0.1, 0.1), mesh="capsule"),
                    trim("BrokenTail", 0.6, -0.8, -4.5, 0.5, 0.5, 3.0, (0.12, 0.1, 0.08))]},
                # the rotors spin about their own z: up for the main rotor, sideways for the tail's
                {"name": "zhishengfeiji_d_01", "position": [0, 1.5, 0], "rotation": [-90, 0, 0], "children": [
                    {**trim("Mast", 0, 0, -0.1, 0.3, 0.5, 0.3, (0.18, 0.18, 0.18), mesh="cylinder"),
                     "rotation": [90, 0, 0]},  # upright again
                    {"name": "fans", "scale": [9.0, 0.4, 0.05],
                     "components": [{"type": "MeshRenderer", "mesh": "box", "color": [0.2, 0.2, 0.2]}],
                     "children": [trim("CrossBlade", 0, 0, 0, 0.044, 22.5, 1.0, (0.2, 0.2, 0.2))]}]},
                {"name": "TailRotor", "position": [0.3, 1.1, -8.8], "rotation": [0, 90, 0], "children": [
                    trim("Blades", 0, 0, 0, 0.2, 1.6, 0.05, (0.15, 0.15, 0.15))]},
                trim("EnemyShine_plane", 0, 0.6, 3.3, 0.6, 0.6, 0.05, (1.0, 0.95, 0.6)),
                point("FirePosition1", -2.1, -0.5, 1.2), point("FirePosition1_2", -2.1, -0.5, 6.0),
                point("FirePosition2", 2.1, -0.5, 1.2), point("FirePosition2_2", 2.1, -0.5, 6.0),
                {"name": "FireEffects", "children": [sparks("MuzzleL", -2.1, -0.5, 1.3),
                                                     sparks("MuzzleR", 2.1, -0.5, 1.3)]},
                {"name": "FireSound", "components": [
                    {"type": "AudioSource", "clip": "Sound/fx_helicopter_gun", "loop": True, "playOnAwake": False}]},
                point("MissileFirePoint", 0, -0.9, 1.5),
                point("DeadCamWatchPosition", 0, 4, -14),
            ]}]}


def troop_carrier():
    """An armoured troop carrier: the hit parts as before, a body, wheels and a wreck."""
    body = [
        trim("Body", 0, 1.0, 0, 2.2, 1.6, 4.5, (0.4, 0.45, 0.3)),
        trim("Nose", 0, 0.8, 2.55, 2.0, 0.9, 0.6, (0.36, 0.4, 0.27)),
        trim("Hatch", 0, 1.85, -0.6, 0.9, 0.15, 0.9, (0.3, 0.34, 0.22)),
        trim("MachineGun", 0, 2.1, 0.0, 0.12, 0.12, 1.4, (0.1, 0.1, 0.1), mesh="cylinder"),
        trim("Slits", 0, 1.45, 2.26, 1.6, 0.15, 0.04, (0.05, 0.05, 0.05)),
        trim("Emblem", 1.11, 1.2, 0, 0.03, 0.6, 0.6, (0.75, 0.12, 0.1)),
    ] + rolling_wheels(1.05, 1.5, 0.5, 0.5, 0.4)
    # a light body on soft springs, with torque to match: it reaches its top speed in a few
    # seconds and stops rolling within a car's length of its target
    return {"name": "TroopCarrier_1", "tag": "EnemyCar",
            "components": [{"type": "EnemyCarHealth"},
                           # the chassis the body rides on, inside the hull so shots strike the hull
                           # first; without it the body would roll on nothing and spin like a point
                           {"type": "BoxCollider", "centre": [0, 1.0, 0], "size": [2.0, 1.2, 4.3]},
                           {"type": "Rigidbody", "mass": 1500, "angularDrag": 0.5},
                           {"type": "AudioSource", "clip": "Sound/fx_engine_car", "loop": True, "playOnAwake": False},
                           {"type": "CarAI", "EngineTorque": 3000,
                            "frontLeftWheel": "Wheels/FL:WheelCollider", "frontRightWheel": "Wheels/FR:WheelCollider",
                            "rearLeftWheel": "Wheels/BL:WheelCollider", "rearRightWheel": "Wheels/BR:WheelCollider"}],
            "children": [
                {"name": "Wheels", "children": wheel_colliders(1.05, 1.5, 0.7, 0.5)},
                {"name": "Hull", "tag": "EnemyCar", "components": [
                    {"type": "BoxCollider", "centre": [0, 1.0, 0], "size": [2.2, 1.6, 4.5]},
                    {"type": "CommonColliderReceiver", "target": "."}]},
                {"name": "FuelTank", "tag": "EnemyCar", "position": [0.6, 0.8, -2.45], "components": [
                    {"type": "BoxCollider", "size": [0.6, 0.5, 0.4]},
                    {"type": "VitalDamageReceiver", "target": "."}],
                 "children": [trim("Can", 0, 0, 0, 0.6, 0.5, 0.4, (0.55, 0.1, 0.08))]},
                {"name": "warcar_normal", "children": body},
                {"name": "warcar_crash", "active": False, "children": [
                    trim("Wreck", 0, 0.7, 0, 2.2, 1.0, 4.5, (0.15, 0.12, 0.1)),
                    trim("Burnt", 0, 1.25, -0.5, 1.6, 0.3, 2.5, (0.08, 0.07, 0.06))]},
                point("DeadCamWatchPosition", 0, 3, -8),
            ]}


def protect_zone():
    """The zone to hold: a flat marked ring one unit across, scaled by the level to its size."""
    return {"name": "anquanqu", "children": [
        trim("Ring", 0, 0.015, 0, 1.0, 0.02, 1.0, (0.95, 0.75, 0.1), mesh="cylinder"),
        trim("Inner", 0, 0.02, 0, 0.85, 0.02, 0.85, (0.55, 0.4, 0.1), mesh="cylinder"),
        trim("Cross", 0, 0.025, 0, 0.6, 0.02, 0.08, (0.95, 0.75, 0.1)),
        trim("CrossB", 0, 0.025, 0, 0.08, 0.02, 0.6, (0.95, 0.75, 0.1)),
    ]}


def tank():
    """A parked battle tank; the level gives every drawn part a collider and the score."""
    green = (0.3, 0.36, 0.22)
    return {"name": "tank", "children": [
        trim("Hull", 0, 1.0, 0, 3.4, 1.2, 6.8, green),
        trim("Glacis", 0, 1.05, 3.6, 3.2, 0.8, 0.8, (0.27, 0.32, 0.2)),
        trim("TrackL", -1.75, 0.55, 0, 0.6, 1.1, 7.2, TYRE),
        trim("TrackR", 1.75, 0.55, 0, 0.6, 1.1, 7.2, TYRE),
        trim("Turret", 0, 2.0, -0.4, 2.4, 0.8, 3.0, (0.27, 0.33, 0.2)),
        trim("Gun", 0, 2.05, 3.1, 0.25, 0.25, 4.4, (0.2, 0.22, 0.16), mesh="cylinder"),
        trim("Cupola", 0.6, 2.55, -0.8, 0.7, 0.35, 0.7, (0.25, 0.3, 0.19), mesh="cylinder"),
        trim("Star", -1.22, 2.0, -0.4, 0.03, 0.6, 0.6, (0.85, 0.85, 0.8)),
        point("DeadCamWatchPosition", 0, 4, -12),
    ]}


def gun(name, length, colour, muzzle_z, extra=()):
    """A soldier's weapon, held at its grip; "firePositionTo" is the muzzle."""
    return {"name": name, "children": [
        trim("Stock", 0, 0, -0.25, 0.06, 0.12, 0.3, (0.35, 0.22, 0.12)),
        trim("Receiver", 0, 0.02, 0.1, 0.07, 0.1, 0.4, colour),
        trim("Barrel", 0, 0.04, 0.1 + length / 2, 0.035, 0.035, length, (0.1, 0.1, 0.1), mesh="cylinder"),
        *extra,
        {"name": "firePositionTo", "position": vec(0, 0.04, muzzle_z),
         "components": effects.muzzle_flash()[0], "children": effects.muzzle_flash()[1]},
    ]}


def held_in_right_hand(weapon):
    """The weapon turned inside its root so that, mounted on the right hand's holding point, its
    barrel (+Z) runs along the fingers and its top (+Y) faces the back of the hand."""
    return {"name": weapon["name"], "children": [
        {"name": "Grip", "rotation": vec(0, -90, -90), "children": weapon["children"]}]}


def templates():
    rifle = held_in_right_hand(gun("EnemyWeapon", 0.45, (0.15, 0.15, 0.15), 0.55,
                                   [trim("Magazine", 0, -0.1, 0.12, 0.04, 0.16, 0.08, (0.12, 0.12, 0.12))]))
    launcher = gun("WP_RPG_01", 1.0, (0.3, 0.34, 0.2), 1.0,
                   [trim("Tube", 0, 0.06, 0.2, 0.1, 0.1, 1.1, (0.3, 0.34, 0.2), mesh="cylinder"),
                    trim("Warhead", 0, 0.06, 0.85, 0.16, 0.16, 0.3, (0.35, 0.3, 0.2), mesh="sphere")])
    return {
        "Prefabs/Vehicle/PlayerCar": player_car(),
        "Prefabs/Vehicle/PlayerHelicopter": player_helicopter(),
        "Prefabs/Vehicle/Enemy_helicopter": enemy_helicopter(),
        "Prefabs/Vehicle/TroopCarrier_1": troop_carrier(),
        "Prefabs/Scene/anquanqu": protect_zone(),
        "Prefabs/Scene/CrateL": crate("CrateL", 1.2, (0.36, 0.4, 0.24), (0.2, 0.22, 0.14), (0.9, 0.85, 0.6)),
        "Prefabs/Scene/CrateS": crate("CrateS", 0.7, (0.55, 0.4, 0.2), (0.3, 0.22, 0.12), (0.95, 0.9, 0.75)),
        "Prefabs/Scene/barrel01": barrel(),
        "Scene/Building/tank": tank(),
        "Prefabs/Weapon/EnemyWeapon": rifle,
        "Prefabs/Weapon/WP_RPG_01": launcher,
    }


def crate(name, size, colour, band, stencil):
    """A weapons crate: its box collider on the root (the shot's score lookup walks from there),
    the box itself as "Model", and drawn bands, stencil and lid."""
    half = size / 2
    return {"name": name,
            "components": [{"type": "BoxCollider", "centre": vec(0, half, 0), "size": vec(size, size, size)}],
            "children": [
                {"name": "Model", "position": vec(0, half, 0), "scale": vec(size, size, size),
                 "components": [{"type": "MeshRenderer", "mesh": "box", "color": list(colour),
                                 "texture": "Texture/Map/concrete"}]},
                trim("BandA", 0, half, -size * 0.3, size + 0.02, size + 0.02, 0.08, band),
                trim("BandB", 0, half, size * 0.3, size + 0.02, size + 0.02, 0.08, band),
                trim("Lid", 0, size + 0.02, 0, size * 0.9, 0.04, size * 0.9, tuple(c * 0.85 for c in colour)),
                trim("Stencil", 0, half, -half - 0.012, size * 0.5, size * 0.22, 0.02, stencil),
                trim("StencilBack", 0, half, half + 0.012, size * 0.5, size * 0.22, 0.02, stencil),
            ]}


def barrel():
    """An explosive drum: red with hazard bands; its collider and hit points on the root."""
    red = (0.75, 0.15, 0.1)
    return {"name": "barrel01", "tag": "Barrel",
            "components": [{"type": "BoxCollider", "centre": [0, 0.45, 0], "size": [0.6, 0.9, 0.6]},
                           {"type": "BarrelHealth", "score": 100}],
            "children": [
                {"name": "Model", "position": [0, 0.45, 0], "scale": [0.6, 0.45, 0.6],
                 "components": [{"type": "MeshRenderer", "mesh": "cylinder", "color": list(red)}]},
                trim("RimTop", 0, 0.88, 0, 0.62, 0.04, 0.62, (0.45, 0.1, 0.08), mesh="cylinder"),
                trim("Hazard", 0, 0.55, 0, 0.615, 0.12, 0.615, (0.95, 0.8, 0.1), mesh="cylinder"),
                trim("Cap", 0.15, 0.91, 0.1, 0.1, 0.03, 0.1, (0.2, 0.2, 0.2), mesh="cylinder"),
                point("DeadCamWatchPosition", 0, 1.5, -3),
            ]}
