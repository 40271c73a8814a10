#!/usr/bin/env python3
"""Writes the generated content: the soldier, hostage and friend templates, the maps with their
spawn-point sets and light maps, and the scripted level files. Run from anywhere:

    python3 tools/content/generate.py

The outputs are committed; edit the scripts here and run this again rather than editing them."""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import characters  # noqa: E402
import jsonfmt  # noqa: E402
import levels_city  # noqa: E402
import levels_dust  # noqa: E402
import levels_war  # noqa: E402
import maps  # noqa: E402
import textures  # noqa: E402
import vehicles  # noqa: E402

CONTENT = pathlib.Path(__file__).resolve().parents[2] / "content"


def main():
    templates = {**characters.templates(), **maps.maps(), **vehicles.templates()}
    for path, node in templates.items():
        jsonfmt.write(CONTENT / (path + ".tpl.json"), node)
    textures.write_all(CONTENT)
    levels = levels_city.LEVELS + levels_dust.LEVELS + levels_war.LEVELS
    for make in levels:
        data = make()
        jsonfmt.write(CONTENT / "Level" / f"{data['no']}.json", data)
    print(f"{len(templates)} templates, {len(levels)} level files")


if __name__ == "__main__":
    main()
