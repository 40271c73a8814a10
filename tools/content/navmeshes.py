"""Bakes the maps' navmeshes after the maps are written: a map's mesh is built from its colliders,
so a changed map needs a new bake (the game falls back to building the mesh at a level's start,
and the bake test fails, until it has one). The bake is the C++ tool tools/navbake, run through
its build target in the Release build folder."""
import pathlib
import shutil
import subprocess

ROOT = pathlib.Path(__file__).resolve().parents[2]
BUILD = ROOT / "build" / "release"


def bake():
    if not (BUILD / "CMakeCache.txt").exists() or shutil.which("cmake") is None:
        print("navmeshes: no Release build here; bake them with "
              "`cmake --build build/release --target bake_navmeshes` once it is configured")
        return
    subprocess.run(["cmake", "--build", str(BUILD), "--target", "bake_navmeshes", "-j4"], check=True)
