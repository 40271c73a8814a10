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


def ground(size, colour, edge_colour, wall_height, floor_texture, wall_texture):
    half = size / 2
    floor = solid("Ground", 0, 0, size, 1.0, size, colour, y=-1.0, texture=floor_texture, tile=4.0)
    walls = group("Walls", [
        solid("North", 0, half - 1, size, wall_height, 2, edge_colour, texture=wall_texture),
        solid("South", 0, -half + 1, size, wall_height, 2, edge_colour, texture=wall_texture),
        solid("East", half - 1, 0, 2, wall_height, size - 4, edge_colour, texture=wall_texture),
        solid("West", -half + 1, 0, 2, wall_height, size - 4, edge_colour, texture=wall_texture),
    ])
    return floor, walls


def points(name, spots):
    """Empty marker objects, each with its position and yaw."""
    return {"name": name, "children": [
        {"name": str(n), "position": vec(x, y, z), "rotation": vec(0, yaw, 0)} for n, (x, y, z, yaw) in spots]}


def hide_points(spots):
    """The cover points of the wave bots: the root object is the first point, its children the rest."""
    (x0, z0), rest = spots[0], spots[1:]
    return {"name": "HidePoints", "position": vec(x0, 0, z0), "components": [{"type": "HidePoints"}], "children": [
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
    floor, walls = ground(CITY_SIZE, (0.23, 0.23, 0.25), (0.42, 0.25, 0.2), 9.0, "asphalt", "brick")
    pavement = (0.55, 0.54, 0.5)
    streets = [
        trim("PavementSW", -33, 0.005, -33, 50, 0.01, 50, pavement, texture="tiles", tiling=(25, 25)),
        trim("PavementSE", 33, 0.005, -33, 50, 0.01, 50, pavement, texture="tiles", tiling=(25, 25)),
        trim("PavementNW", -33, 0.005, 33, 50, 0.01, 50, pavement, texture="tiles", tiling=(25, 25)),
        trim("PavementNE", 33, 0.005, 33, 50, 0.01, 50, pavement, texture="tiles", tiling=(25, 25)),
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
        building("ApartmentSW", -36, -42, 22, 18, 15, BRICK, door_side="E", texture="brick"),
        building("ShopSW", -18, -20, 14, 10, 5, WHITE, roof=(0.3, 0.3, 0.32), door_side="E"),
        building("WarehouseSE", 38, -40, 28, 22, 8, SLATE, floor=4.0, door_side="N", texture="concrete"),
        building("GarageSE", 16, -44, 10, 12, 5, BEIGE, door_side="W"),
        building("TowerNW", -38, 38, 20, 20, 24, SLATE, door_side="S", texture="concrete"),
        building("CafeNW", -17, 18, 10, 12, 5, BEIGE, roof=(0.55, 0.2, 0.15), door_side="E"),
        building("HotelNE", 40, 50, 30, 10, 16, BEIGE, door_side="S"),
        building("BankNE", 50, 22, 12, 18, 10, WHITE, floor=5.0, door_side="W"),
        building("KioskNE", 14, 50, 6, 6, 4, BRICK, door_side="S", texture="brick"),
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


# ---------------------------------------------------------------------------------------------
# Dust: a desert village on a dirt road, with a market, an oasis and a fuel depot, under a hot
# yellow sun.
SAND_SIZE = 160
ADOBE = (0.74, 0.6, 0.42)
ADOBE_DARK = (0.66, 0.52, 0.36)
ADOBE_LIGHT = (0.82, 0.72, 0.54)
MUD = (0.62, 0.5, 0.34)
DUNE = (0.8, 0.69, 0.47)


def mud_wall(name, x, z, length, yaw=0.0):
    return group(name, [
        solid("Wall", 0, 0, length, 1.2, 0.5, MUD),
        trim("Cap", 0, 1.25, 0, length + 0.1, 0.1, 0.6, ADOBE_DARK),
    ], x, z, yaw)


def stall(name, x, z, awning):
    return group(name, [
        solid("Counter", 0, 0, 3.0, 1.0, 1.0, (0.5, 0.36, 0.22)),
        solid("PoleL", -1.4, 0.9, 0.1, 2.4, 0.1, (0.4, 0.3, 0.2)),
        solid("PoleR", 1.4, 0.9, 0.1, 2.4, 0.1, (0.4, 0.3, 0.2)),
        trim("Awning", 0, 2.45, 0.4, 3.2, 0.08, 1.8, awning),
        trim("Goods", 0, 1.1, 0, 2.6, 0.2, 0.8, (0.7, 0.3, 0.15)),
    ], x, z)


def sand():
    floor, walls = ground(SAND_SIZE, (0.78, 0.68, 0.47), (0.55, 0.42, 0.3), 10.0, "sand", "mud")
    road = [trim("Road", 0, 0.005, 0, 10, 0.01, SAND_SIZE - 4, (0.64, 0.55, 0.4)),
            trim("Track", -40, 0.005, 10, 70, 0.01, 6, (0.66, 0.57, 0.41))]
    for i, z in enumerate(range(-70, 75, 12)):
        road.append(trim(f"Rut{i}", -2.2, 0.011, z, 0.4, 0.01, 8, (0.58, 0.5, 0.36)))
    buildings = [
        building("HouseS1", -15, -30, 10, 8, 4, ADOBE, floor=4.0, door_side="E"),
        building("HouseS2", 15, -28, 8, 10, 5, ADOBE_LIGHT, floor=5.0, door_side="W"),
        building("HouseW1", -16, 0, 12, 10, 4.5, ADOBE_DARK, floor=4.5, door_side="E"),
        building("HouseE1", 16, 4, 10, 12, 6, ADOBE, floor=3.0, door_side="W"),
        building("HouseW2", -13, 30, 10, 8, 4, ADOBE_LIGHT, floor=4.0, door_side="E"),
        building("HouseE2", 14, 30, 8, 8, 3.5, ADOBE_DARK, floor=3.5, door_side="W"),
        building("Inn", -40, 35, 16, 10, 7, ADOBE, floor=3.5, door_side="S"),
        solid("Minaret", -26, 48, 3, 18, 3, ADOBE_LIGHT, mesh="cylinder"),
        trim("MinaretTop", -26, 18.8, 48, 3.6, 1.6, 3.6, (0.3, 0.55, 0.5), mesh="sphere"),
        solid("CompoundN", 40, -20, 20, 2.6, 0.6, MUD), solid("CompoundS", 40, -40, 20, 2.6, 0.6, MUD),
        solid("CompoundE", 50, -30, 0.6, 2.6, 20, MUD),
        solid("CompoundW1", 30, -36, 0.6, 2.6, 8, MUD), solid("CompoundW2", 30, -24, 0.6, 2.6, 8, MUD),
        building("CompoundHouse", 44, -30, 8, 10, 4, ADOBE_DARK, floor=4.0, door_side="W"),
        solid("FuelTankA", 40, 58, 8, 6, 8, (0.85, 0.85, 0.82), mesh="cylinder"),
        solid("FuelTankB", 54, 58, 8, 6, 8, (0.85, 0.85, 0.82), mesh="cylinder"),
        building("DepotShed", 47, 44, 10, 6, 4, (0.6, 0.62, 0.6), floor=4.0, door_side="S"),
    ]
    cover = [
        mud_wall("WallS1", -6, -15, 6), mud_wall("WallS2", 6.5, -12, 5),
        mud_wall("WallN1", -6.5, 16, 5), mud_wall("WallN2", 7, 19, 6),
        mud_wall("WallMarket", -28, -2, 8), mud_wall("WallOasis", 24, 20, 6, yaw=30),
        sandbags("CheckpointW", -3.5, -50), sandbags("CheckpointE", 3.5, -50),
        sandbags("DepotBags1", 40, 46, yaw=0), sandbags("DepotBags2", 34, 50, yaw=90),
        solid("DuneW", -45, -20, 12, 1.0, 2.5, DUNE, texture="sand"),
        solid("DuneE", 38, -5, 10, 1.0, 2.5, DUNE, yaw=20, texture="sand"),
        solid("DuneS", -30, -45, 9, 0.9, 2.0, DUNE, yaw=-15, texture="sand"),
        solid("RockA", -50, 30, 2.4, 1.3, 2.0, (0.55, 0.45, 0.35), mesh="sphere"),
        solid("RockB", 52, 10, 2.0, 1.2, 2.4, (0.52, 0.42, 0.33), mesh="sphere"),
        solid("RockC", 25, -52, 2.6, 1.3, 2.2, (0.55, 0.45, 0.35), mesh="sphere"),
        solid("Cart", -22, -12, 1.6, 1.0, 2.6, (0.45, 0.32, 0.2)),
        solid("Well", 0, 45, 2.4, 0.9, 2.4, (0.6, 0.55, 0.48), mesh="cylinder"),
    ]
    props = [stall("StallA", -30, 6, (0.75, 0.2, 0.15)), stall("StallB", -24, 12, (0.2, 0.4, 0.7)),
             stall("StallC", -34, 14, (0.85, 0.7, 0.2)),
             trim("OasisPool", 32, 0.01, 30, 10, 0.02, 7, (0.2, 0.45, 0.55), mesh="cylinder"),
             trim("DepotPad", 47, 0.008, 54, 26, 0.01, 20, (0.5, 0.48, 0.44))]
    for i, (x, z) in enumerate([(27, 24), (38, 26), (30, 36), (36, 35), (-8, -40), (8, 40), (-45, 5), (22, -8)]):
        props.append(palm(f"Palm{i + 1}", x, z))
    props.append(trim("Dish", 16, 6.6, 4, 1.2, 1.2, 0.2, (0.85, 0.85, 0.85), mesh="sphere"))
    hide = hide_points([
        (-6, -16), (6.5, -13), (-6.5, 17), (7, 20), (-28, -3), (23.5, 21), (-3.5, -51), (3.5, -51),
        (40, 47), (33, 50), (-45, -21.8), (38, -7), (-30, -46.5), (-50, 32), (52, 12), (25, -54),
        (-22, -14), (0, 47), (-30, 4.5), (-24, 10.5), (-34, 12.5), (-20, -22), (20, -20), (-22, 22),
        (22, 22), (-8, 8), (8, -4), (-40, 27), (-36, -10), (10, 50), (-6, -40), (8, 38),
    ])
    light = sun(58, -40, (1.0, 0.9, 0.72), 1.15, (0.46, 0.4, 0.32))
    return {"name": "Scene_sand", "children": [
        floor, walls, group("Roads", road), group("Buildings", buildings), group("Cover", cover),
        group("Props", props), hide, light]}


SAND_PLAYERS = [(0, -65, 0), (-40, -40, 45), (0, -45, 0), (0, -60, 0)]
SAND_ENEMIES = [
    (-6, -10), (6, -6), (-5, 20), (6, 24), (-26, -6), (28, 14), (-36, 20), (36, -12),
    (0, 38), (-52, -5), (55, -2), (20, 42), (-20, 42), (22, -40), (-22, -40), (45, 30),
    # the training range's targets, beyond the checkpoint ahead of "player/4"
    (-6, -44), (6, -44), (-3, -40), (3, -40), (-8, -36), (8, -36), (-2, -33), (2, -33),
]


# ---------------------------------------------------------------------------------------------
# Battlefield: a shelled field between two trench lines, a ruined village on the road across
# it, bunkers, wrecks and a supply depot, under a grey-brown sky.
WAR_SIZE = 180
MUDDY = (0.36, 0.33, 0.24)
CONCRETE_OLD = (0.5, 0.5, 0.47)
RUIN = (0.58, 0.55, 0.5)
BAGS = (0.5, 0.46, 0.32)


def bunker(name, x, z, yaw=0.0):
    return group(name, [
        solid("Shell", 0, 0, 6, 2.5, 5, CONCRETE_OLD, texture="concrete"),
        trim("Slit", 0, 1.7, -2.53, 4.0, 0.3, 0.08, (0.05, 0.05, 0.05)),
        trim("Roof", 0, 2.6, 0, 6.6, 0.25, 5.6, (0.42, 0.42, 0.38)),
    ], x, z, yaw)


def hulk(name, x, z, yaw):
    return group(name, [
        solid("Hull", 0, 0, 3.4, 1.6, 6.5, (0.2, 0.22, 0.16), y=0.3),
        trim("Turret", 0, 2.3, -0.4, 2.2, 0.8, 2.6, (0.16, 0.17, 0.12)),
        trim("Gun", 0, 2.35, 2.4, 0.25, 0.25, 3.6, (0.12, 0.12, 0.1), mesh="cylinder"),
        trim("TrackL", -1.6, 0.5, 0, 0.5, 1.0, 6.8, (0.08, 0.08, 0.07)),
        trim("TrackR", 1.6, 0.5, 0, 0.5, 1.0, 6.8, (0.08, 0.08, 0.07)),
    ], x, z, yaw)


def tower(name, x, z):
    legs = [solid(f"Leg{i}", dx, dz, 0.25, 5.0, 0.25, (0.35, 0.25, 0.15))
            for i, (dx, dz) in enumerate([(-1.2, -1.2), (1.2, -1.2), (-1.2, 1.2), (1.2, 1.2)])]
    return group(name, legs + [
        trim("Platform", 0, 5.1, 0, 3.0, 0.2, 3.0, (0.4, 0.3, 0.18)),
        trim("Rail", 0, 5.7, 0, 3.0, 1.0, 3.0, (0.35, 0.26, 0.16)),
        trim("Roof", 0, 6.9, 0, 3.4, 0.15, 3.4, (0.25, 0.25, 0.22)),
    ], x, z)


def war():
    floor, walls = ground(WAR_SIZE, MUDDY, (0.3, 0.27, 0.2), 5.0, "mud", "mud")
    marks = [trim("Road", 0, 0.005, 0, WAR_SIZE - 4, 0.01, 9, (0.42, 0.38, 0.3))]
    for i, (x, z, size) in enumerate([(-30, -20, 6), (25, -25, 8), (-55, 15, 5), (55, 40, 7), (10, 55, 6),
                                      (-20, 60, 5), (40, -60, 6), (-60, -60, 7), (65, -15, 5)]):
        marks.append(trim(f"Crater{i + 1}", x, 0.008, z, size, 0.01, size, (0.22, 0.2, 0.15), mesh="cylinder"))
    buildings = [
        bunker("BunkerW", -40, -52), bunker("BunkerE", 40, -52), bunker("EnemyBunkerW", -35, 40, 180),
        bunker("EnemyBunkerE", 35, 40, 180),
        solid("ChurchNave", -15, 20, 10, 6, 16, RUIN, texture="brick"), trim("ChurchBroken", -15, 6.6, 16, 10.2, 1.2, 7.8, RUIN),
        solid("ChurchTower", -15, 31, 4, 12, 4, RUIN, texture="brick"),
        solid("RuinA", 12, 16, 8, 4, 6, RUIN, texture="brick"), solid("RuinB", 22, 24, 6, 3, 8, (0.52, 0.48, 0.44), texture="brick"),
        solid("RuinWallA", 5, 26, 8, 2.6, 0.6, RUIN, texture="brick"), solid("RuinWallB", -28, 12, 0.6, 3.0, 9, RUIN, texture="brick"),
        building("Farmhouse", 30, -22, 12, 9, 5, (0.6, 0.52, 0.42), door_side="N"),
        building("DepotHangar", 0, 72, 24, 10, 8, (0.4, 0.44, 0.36), floor=4.0, door_side="S", texture="concrete"),
    ]
    cover = []
    for line, z, gaps in (("Own", -40, (-4, 20)), ("Enemy", 30, (-40, 0, 40))):
        xs = [x for x in range(-70, 75, 10) if all(abs(x - g) > 4 for g in gaps)]
        cover += [sandbags(f"{line}Trench{i + 1}", x, z, length=6.0, colour=BAGS) for i, x in enumerate(xs)]
    cover += [
        sandbags("RoadBlockW", -50, -4, yaw=90), sandbags("RoadBlockE", 50, 4, yaw=90),
        solid("RubbleA", 4, 10, 3, 1.0, 2.0, RUIN), solid("RubbleB", -6, 34, 2.5, 1.2, 2.0, RUIN),
        solid("RubbleC", 18, 8, 2.0, 0.8, 2.5, (0.5, 0.46, 0.42)),
        solid("CrateStackW", -8, 60, 2.4, 1.2, 1.2, (0.4, 0.36, 0.2)),
        solid("CrateStackE", 10, 60, 2.4, 1.2, 1.2, (0.4, 0.36, 0.2)),
        solid("OilDrums", 24, 62, 1.8, 1.0, 1.2, (0.3, 0.35, 0.25)),
        solid("LogPile", -45, 20, 4, 0.9, 1.2, (0.35, 0.24, 0.14)),
        solid("Stump", 45, -5, 1.2, 0.8, 1.2, (0.3, 0.22, 0.12), mesh="cylinder"),
    ]
    props = [
        hulk("WreckTankW", -25, -5, 30), hulk("WreckTankE", 60, 20, -60), hulk("WreckTankN", -55, 48, 100),
        tower("TowerOwn", -62, -62), tower("TowerEnemy", 62, 58),
        trim("Helipad", -60, 0.009, -30, 12, 0.01, 12, (0.3, 0.3, 0.28), mesh="cylinder"),
        trim("HelipadH", -60, 0.012, -30, 1.2, 0.01, 6, (0.85, 0.85, 0.8)),
    ]
    for i, x in enumerate(range(-66, 70, 12)):
        props.append(trim(f"Wire{i + 1}", x, 0.5, 24, 10, 0.9, 0.1, (0.25, 0.25, 0.25)))
    for i, (x, z) in enumerate([(-70, 30), (70, -40), (-45, -75), (50, 75), (-75, 65)]):
        props.append(tree(f"DeadTree{i + 1}", x, z, trunk=(0.22, 0.18, 0.14), crown=(0.3, 0.28, 0.2), height=5.0))
    hide = hide_points(
        [(x, -41.2) for x in range(-70, 75, 20)] + [(x, 31.2) for x in (-70, -30, 10, 30, 70)] +
        [(-50, -5.8), (50, 5.8), (4, 8.5), (-6, 35.6), (18, 6.2), (-8, 61.2), (10, 61.2), (-45, 21.2),
         (45, -6.2), (-25, -10), (58, 15), (-40, -56), (40, -56), (-35, 44), (35, 44), (-60, 44), (24, 63.2),
         (0, -20), (-20, 45), (20, 45)])
    light = sun(42, 120, (0.98, 0.88, 0.74), 1.0, (0.42, 0.4, 0.38))
    return {"name": "Scene_war", "children": [
        floor, walls, group("Marks", marks), group("Buildings", buildings), group("Cover", cover),
        group("Props", props), hide, light]}


WAR_PLAYERS = [(0, -62, 0), (-60, -30, 60), (20, -44, 0), (0, -55, 0)]
WAR_ENEMIES = [
    (-30, 34), (30, 34), (-10, 44), (10, 44), (-50, 10), (50, -10), (0, 12), (-20, -8),
    (20, -10), (-60, 36), (60, 36), (0, 50), (-40, 60), (40, 60), (-70, -10), (70, 10),
    # the training range's targets, in the open before our trench
    (-6, -38), (6, -38), (-3, -33), (3, -33), (-9, -28), (9, -28), (-2, -24), (2, -24),
]


def maps():
    """Resource path → template of every map object, spawn set and light map."""
    out = {}
    for name, build, spawn_name, players, enemies in [
        ("Scene_city", city, "ovrelLevel_0_City", CITY_PLAYERS, CITY_ENEMIES),
        ("Scene_sand", sand, "ovrelLevel_1_Dust", SAND_PLAYERS, SAND_ENEMIES),
        ("Scene_war", war, "ovrelLevel_2_Battlefield", WAR_PLAYERS, WAR_ENEMIES),
    ]:
        out[name] = build()
        out["Scene/" + spawn_name] = spawn_set(spawn_name, players, enemies, face=players[0][:2])
        # Loaded with the map and kept for the renderer's baked light; the light itself is the
        # map's own "Sun".
        out["Scene/LightingMap/" + name] = {"name": "LightingMap_" + name}
    return out
