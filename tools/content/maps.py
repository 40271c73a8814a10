"""The three maps, their spawn-point sets and their light maps.

Each map is one template at the root of content/ ("Scene_city" ...), laid out on flat ground
whose top is y = 0: "Ground", "Streets" (drawn-only marks), "Walls" round the edge, "Buildings"
(closed blocks), "Cover" (waist-high things to crouch behind, at most 1.3 m), "Props", the
cover points of the wave bots under "HidePoints" and the sun. The spawn-point sets name the
points the level table uses: "player/1" ... at eye height (the builder lowers the player by
its camera's height) and "enemy/1" ... on the ground."""

from jsonfmt import vec
from mapkit import (barrier, building, car_wreck, group, palm, sandbags, solid, tree, trim,
                    yaw_towards)

EYE = 1.6  # the player's camera above his feet: the local height of "SceneCameraContainer"


def ground(size, colour, edge_colour, wall_height=6.0):
    half = size / 2
    floor = solid("Ground", 0, 0, size, 1.0, size, colour, y=-1.0)
    walls = group("Walls", [
        solid("North", 0, half - 1, size, wall_height, 2, edge_colour),
        solid("South", 0, -half + 1, size, wall_height, 2, edge_colour),
        solid("East", half - 1, 0, 2, wall_height, size - 4, edge_colour),
        solid("West", -half + 1, 0, 2, wall_height, size - 4, edge_colour),
    ])
    return floor, walls


def points(name, spots):
    """Empty marker objects, each with its position and yaw."""
    return {"name": name, "children": [
        {"name": str(n), "position": vec(x, y, z), "rotation": vec(0, yaw, 0)} for n, (x, y, z, yaw) in spots]}


def hide_points(spots):
    """The cover points of the wave bots: the root object is the first point, its children the rest."""
    (x0, z0), rest = spots[0], spots[1:]
    return {"name": "HidePoints", "position": vec(x0, 0, z0), "children": [
        {"name": f"Point{i + 2}", "position": vec(x - x0, 0, z - z0)} for i, (x, z) in enumerate(rest)]}


def sun(pitch, yaw, colour, intensity, ambient):
    return {"name": "Sun", "rotation": vec(pitch, yaw, 0),
            "components": [{"type": "Light", "color": vec(*colour), "intensity": intensity, "ambient": vec(*ambient)}]}


def spawn_set(name, players, enemies, face):
    """players: (x, z, yaw) at eye height; enemies: (x, z) on the ground, facing `face`."""
    p = [(i + 1, (x, EYE, z, yaw)) for i, (x, z, yaw) in enumerate(players)]
    e = [(i + 1, (x, 0, z, yaw_towards(x, z, *face))) for i, (x, z) in enumerate(enemies)]
    return {"name": name, "children": [points("player", p), points("enemy", e)]}


# ---------------------------------------------------------------------------------------------
# City: a crossing of two streets between four blocks of houses, in grey asphalt and brick.
CITY_SIZE = 120
CONCRETE = (0.72, 0.71, 0.67)
BRICK = (0.56, 0.29, 0.22)
BEIGE = (0.76, 0.66, 0.52)
SLATE = (0.44, 0.49, 0.56)
WHITE = (0.84, 0.82, 0.77)


def city():
    floor, walls = ground(CITY_SIZE, (0.23, 0.23, 0.25), (0.42, 0.25, 0.2), wall_height=9.0)
    pavement = (0.55, 0.54, 0.5)
    streets = [
        trim("PavementSW", -33, 0.005, -33, 50, 0.01, 50, pavement),
        trim("PavementSE", 33, 0.005, -33, 50, 0.01, 50, pavement),
        trim("PavementNW", -33, 0.005, 33, 50, 0.01, 50, pavement),
        trim("PavementNE", 33, 0.005, 33, 50, 0.01, 50, pavement),
    ]
    for i, z in enumerate(range(-54, 56, 8)):
        if abs(z) > 9:
            streets.append(trim(f"LaneNS{i}", 0, 0.012, z, 0.25, 0.01, 3.5, (0.92, 0.84, 0.3)))
    for i, x in enumerate(range(-54, 56, 8)):
        if abs(x) > 9:
            streets.append(trim(f"LaneEW{i}", x, 0.012, 0, 3.5, 0.01, 0.25, (0.92, 0.84, 0.3)))
    for i, x in enumerate(range(-6, 7, 2)):
        streets.append(trim(f"CrossingS{i}", x, 0.012, -10, 1.0, 0.01, 3.0, (0.9, 0.9, 0.88)))
        streets.append(trim(f"CrossingN{i}", x, 0.012, 10, 1.0, 0.01, 3.0, (0.9, 0.9, 0.88)))
    buildings = [
        building("ApartmentSW", -36, -42, 22, 18, 15, BRICK, door_side="E"),
        building("ShopSW", -18, -20, 14, 10, 5, WHITE, roof=(0.3, 0.3, 0.32), door_side="E"),
        building("WarehouseSE", 38, -40, 28, 22, 8, SLATE, floor=4.0, door_side="N"),
        building("GarageSE", 16, -44, 10, 12, 5, BEIGE, door_side="W"),
        building("TowerNW", -38, 38, 20, 20, 24, SLATE, door_side="S"),
        building("CafeNW", -17, 18, 10, 12, 5, BEIGE, roof=(0.55, 0.2, 0.15), door_side="E"),
        building("HotelNE", 40, 50, 30, 10, 16, BEIGE, door_side="S"),
        building("BankNE", 50, 22, 12, 18, 10, WHITE, floor=5.0, door_side="W"),
        building("KioskNE", 14, 50, 6, 6, 4, BRICK, door_side="S"),
        solid("ContainerSE1", 24, -17, 6, 2.6, 2.5, (0.2, 0.35, 0.55)),
        solid("ContainerSE2", 44, -15, 6, 2.6, 2.5, (0.6, 0.22, 0.15), yaw=90),
    ]
    cover = [
        barrier("CheckpointS1", -4.5, -20), barrier("CheckpointS2", -1.5, -21),
        barrier("CheckpointS3", 2.5, -20, yaw=10),
        barrier("CheckpointN1", -3.5, 20, yaw=-8), barrier("CheckpointN2", 2.0, 21),
        barrier("RoadBlockW", -28, 2.5, yaw=90), barrier("RoadBlockE", 28, -2.5, yaw=90),
        car_wreck("WreckS", -4.5, -36, 15, (0.7, 0.12, 0.1)),
        car_wreck("WreckN", -3.0, 36, -20, (0.2, 0.3, 0.6)),
        car_wreck("WreckE", 18, 3.5, 80, (0.85, 0.75, 0.2)),
        car_wreck("WreckW", -34, -3.5, 95, (0.4, 0.42, 0.4)),
        car_wreck("ParkedSW1", -44, -20, 0, (0.15, 0.4, 0.25)),
        car_wreck("ParkedSW2", -38, -20, 0, (0.75, 0.75, 0.78)),
        car_wreck("ParkedSW3", -50, -14, 90, (0.5, 0.1, 0.15)),
        solid("Roundabout", 0, 0, 6, 0.6, 6, (0.35, 0.5, 0.3), mesh="cylinder"),
        solid("DumpsterSW", -10.5, -32, 1.0, 1.3, 2.0, (0.2, 0.38, 0.22)),
        solid("DumpsterNE", 10.5, 30, 1.0, 1.3, 2.0, (0.2, 0.38, 0.22)),
        solid("Fountain", 27, 27, 6, 0.8, 6, (0.7, 0.7, 0.72), mesh="cylinder"),
        solid("PlanterNE1", 18, 20, 3, 0.9, 1.2, (0.5, 0.45, 0.4)),
        solid("PlanterNE2", 36, 20, 3, 0.9, 1.2, (0.5, 0.45, 0.4)),
        solid("PlanterNE3", 18, 36, 3, 0.9, 1.2, (0.5, 0.45, 0.4)),
        solid("CratesSE", 30, -22, 2.0, 1.2, 1.2, (0.5, 0.36, 0.2)),
        solid("BenchNW1", -45, 14, 2.0, 0.5, 0.6, (0.45, 0.3, 0.18)),
        solid("BenchNW2", -35, 22, 2.0, 0.5, 0.6, (0.45, 0.3, 0.18), yaw=90),
    ]
    props = [
        trim("FountainWater", 27, 0.82, 27, 5.2, 0.04, 5.2, (0.3, 0.5, 0.7), mesh="cylinder"),
        trim("FountainJet", 27, 1.4, 27, 0.4, 1.2, 0.4, (0.75, 0.85, 0.95), mesh="cylinder"),
        trim("RoundaboutTree", 0, 1.6, 0, 1.8, 2.0, 1.8, (0.2, 0.42, 0.18), mesh="sphere"),
        tree("TreeNW1", -50, 18), tree("TreeNW2", -40, 12), tree("TreeNW3", -30, 18),
        tree("TreeNE1", 14, 42), tree("TreeNE2", 40, 36),
        group("BusStop", [
            solid("Post", 0, -1.3, 0.12, 2.6, 0.12, (0.3, 0.3, 0.32)),
            solid("PostB", 0, 1.3, 0.12, 2.6, 0.12, (0.3, 0.3, 0.32)),
            trim("Roof", 0, 2.65, 0, 1.4, 0.1, 3.0, (0.25, 0.35, 0.5)),
            trim("Sign", 0, 1.6, 0, 0.05, 1.2, 2.4, (0.85, 0.85, 0.9)),
        ], 9.0, -12),
    ]
    for i, (x, z) in enumerate([(-8.5, -50), (8.5, -30), (-8.5, -14), (8.5, 14), (-8.5, 34), (8.5, 52)]):
        props.append(group(f"StreetLamp{i + 1}", [
            solid("Pole", 0, 0, 0.18, 6.0, 0.18, (0.2, 0.2, 0.22), mesh="cylinder"),
            trim("Lamp", -0.6 if x > 0 else 0.6, 6.0, 0, 1.4, 0.2, 0.4, (0.95, 0.92, 0.7)),
        ], x, z))
    hide = hide_points([
        (-4.5, -21.2), (-1.5, -22.2), (2.5, -21.2), (-3.5, 21.2), (2.0, 22.2), (-3.5, 18.8), (2.0, 19.8),
        (-29.3, 2.5), (29.3, -2.5), (-4.5, -38.5), (-3.0, 38.5), (18, 6.0), (-34, -6), (-44, -22.5),
        (-38, -22.5), (-52.5, -14), (0, -3.8), (0, 3.8), (-3.8, 0), (3.8, 0), (-9.5, -32), (9.5, 30),
        (27, 23.6), (27, 30.4), (18, 18.8), (36, 18.8), (18, 37.2), (30, -23.2), (24, -19), (44, -18.5),
    ])
    light = sun(50, 35, (1.0, 0.97, 0.9), 1.0, (0.36, 0.38, 0.44))
    return {"name": "Scene_city", "children": [
        floor, walls, group("Streets", streets), group("Buildings", buildings), group("Cover", cover),
        group("Props", props), hide, light]}


CITY_PLAYERS = [(0, -52, 0), (-20, -3, 90), (0, -8, 0), (0, -45, 0)]
CITY_ENEMIES = [
    (-4, 30), (5, 40), (-20, 3), (22, -3), (30, 20), (-40, 15), (-40, -16), (36, -22),
    (0, 52), (-50, -3), (50, -3), (20, 40), (-15, 45), (15, -25), (-14, -36), (45, 38),
    # the training range's targets, in the street ahead of "player/4"
    (-6, -33), (6, -33), (-3, -29), (3, -29), (-8, -25), (8, -25), (-2, -23), (2, -23),
]


def maps():
    """Resource path → template of every map object, spawn set and light map."""
    out = {}
    for name, build, spawn_name, players, enemies in [
        ("Scene_city", city, "ovrelLevel_0_City", CITY_PLAYERS, CITY_ENEMIES),
    ]:
        out[name] = build()
        out["Scene/" + spawn_name] = spawn_set(spawn_name, players, enemies, face=players[0][:2])
        # Loaded with the map and kept for the renderer's baked light; the light itself is the
        # map's own "Sun".
        out["Scene/LightingMap/" + name] = {"name": "LightingMap_" + name}
    return out
