"""Writes content JSON the way we keep it in the repository: small objects and arrays on one
line, bigger ones broken into one member a line, two spaces an indent, a newline at the end."""

import json

LINE = 110  # widest line kept whole


def _compact(value):
    return json.dumps(value, separators=(", ", ": "), ensure_ascii=False)


def dumps(value, indent=0):
    text = _compact(value)
    if len(text) + indent <= LINE or not isinstance(value, (dict, list)) or not value:
        return text
    pad = " " * (indent + 2)
    if isinstance(value, dict):
        items = [pad + json.dumps(k) + ": " + dumps(v, indent + 2) for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"
    items = [pad + dumps(v, indent + 2) for v in value]
    return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"


def write(path, value):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(dumps(value) + "\n", encoding="utf-8")


def r(v, digits=3):
    """A number rounded for content: whole numbers stay whole."""
    v = round(float(v), digits)
    return int(v) if v == int(v) else v


def vec(*xs):
    return [r(x) for x in xs]
