#!/usr/bin/env python3
"""Writes the generated content: the soldier, hostage and friend templates, the maps with their
spawn-point sets and light maps, and the scripted level files. Run from anywhere:

    python3 tools/content/generate.py

The outputs are committed; edit the scripts here and run this again rather than editing them.
What others add to a written template by hand (a component, a field of a component, an
override) is kept when it is written again; to drop something this tool wrote, drop it here."""

import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import characters  # noqa: E402
import effects  # noqa: E402
import jsonfmt  # noqa: E402
import level_pages  # noqa: E402
import levels_city  # noqa: E402
import levels_dust  # noqa: E402
import levels_war  # noqa: E402
import maps  # noqa: E402
import navmeshes  # noqa: E402
import scenery  # noqa: E402
import textures  # noqa: E402
import vehicles  # noqa: E402

CONTENT = pathlib.Path(__file__).resolve().parents[2] / "content"


def keep_additions(old, new):
    """`new` with what `old` holds beyond it: components of other types, fields of a component
    that `new` does not set, and overrides of other paths; children are matched by name."""
    if not isinstance(old, dict) or not isinstance(new, dict):
        return new
    by_type = {c.get("type"): c for c in new.get("components", [])}
    for component in old.get("components", []):
        mine = by_type.get(component.get("type"))
        if mine is None:
            new.setdefault("components", []).append(component)
        else:
            for key, value in component.items():
                mine.setdefault(key, value)
    keys = {(o.get("path"), o.get("component"), "active" in o, "tag" in o) for o in new.get("overrides", [])}
    for override in old.get("overrides", []):
        if (override.get("path"), override.get("component"), "active" in override, "tag" in override) not in keys:
            new.setdefault("overrides", []).append(override)
    old_children = {c.get("name"): c for c in old.get("children", []) if isinstance(c, dict)}
    for child in new.get("children", []):
        if child.get("name") in old_children:
            keep_additions(old_children[child["name"]], child)
    return new


def write_template(path, node):
    if path.exists():
        node = keep_additions(json.loads(path.read_text(encoding="utf-8")), node)
    jsonfmt.write(path, node)


def main():
    templates = {**characters.templates(), **maps.maps(), **vehicles.templates(), **effects.templates()}
    scenery.dress(templates)
    for path, node in templates.items():
        write_template(CONTENT / (path + ".tpl.json"), node)
    textures.write_all(CONTENT)
    effects.write_textures(CONTENT)
    scenery.write_all(CONTENT)
    levels = levels_city.LEVELS + levels_dust.LEVELS + levels_war.LEVELS
    for make in levels:
        data = make()
        jsonfmt.write(CONTENT / "Level" / f"{data['no']}.json", data)
    level_pages.write_atlas(CONTENT)
    level_pages.write_pages(CONTENT)
    print(f"{len(templates)} templates, {len(levels)} level files, the level list's pages")
    navmeshes.bake()


if __name__ == "__main__":
    main()
