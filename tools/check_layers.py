#!/usr/bin/env python3
"""Lists every reference in src/ that runs against the layering, and fails when there is one.

  - a folder includes only its own level and the levels below it (LEVELS, lowest first): nothing
    below the features includes a feature, platform includes nothing of common, the services
    include no router, only the public face includes the start-up; the view models in a
    folder's qt/ stand on the view-model kit, so they may include platform as well;
  - no feature includes another, in C++ (#include "features/...") or in QML (a view or a view
    model type that another feature defines).

QML types are found by name: a feature defines the types of its .qml files and the classes that
its headers register with QML_ELEMENT / QML_NAMED_ELEMENT. Usage: check_layers.py [SRC_DIR]
"""

import pathlib
import re
import sys

# The folders of src from the lowest up; a folder may include its own level and those below.
LEVELS = [
    {"core"},
    {"ports"},
    {"persistence", "services", "utils", "constants"},
    {"theme"},
    {"navigation"},
    {"platform"},
    {"common"},
    {"features"},
    {"main"},
    {"embed"},
]
LEVEL = {folder: rank for rank, level in enumerate(LEVELS) for folder in level}
BELOW_FEATURES = {folder for folder, rank in LEVEL.items() if rank < LEVEL["features"]}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
QML_CLASS = re.compile(
    r"class\s+(\w+)\b[^;{]*\{(?:(?!\bclass\s).)*?\bQML_(?:NAMED_ELEMENT\((\w+)\)|ELEMENT\b)", re.DOTALL)
QML_NOISE = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\])*"|\'(?:\\.|[^\'\\])*\'', re.DOTALL)
WORD = re.compile(r"\b[A-Z]\w*\b")


def room(path):
    """The part of src a file belongs to: ("features", name) or (top folder, None)."""
    parts = path.parts
    if parts[0] == "features" and len(parts) > 2:
        return "features", parts[1]
    return parts[0], None


def feature_types(src):
    """Each QML type that a feature defines, with the feature."""
    owners = {}
    for path in sorted(src.glob("features/*/**/*")):
        top, feature = room(path.relative_to(src))
        if path.suffix == ".qml":
            owners[path.stem] = feature
        elif path.suffix == ".h":
            for match in QML_CLASS.finditer(path.read_text(encoding="utf-8")):
                owners[match.group(2) or match.group(1)] = feature
    return owners


def include_climbs(src, path, text):
    top, feature = room(path)
    for target in INCLUDE.findall(text):
        target_top, target_feature = room(pathlib.PurePosixPath(target))
        if top not in LEVEL or target_top not in LEVEL:
            continue
        if target_top == "platform" and "qt" in path.parts[:-1]:
            continue
        if LEVEL[target_top] > LEVEL[top]:
            what = "a feature" if target_top == "features" else target_top
            yield f"{path}: {top} includes {what}: {target}"
        elif target_feature is not None and feature is not None and target_feature != feature:
            yield f"{path}: feature {feature} includes feature {target_feature}: {target}"


def qml_climbs(path, text, owners):
    top, feature = room(path)
    if top != "features" and top not in BELOW_FEATURES:
        return
    used = set(WORD.findall(QML_NOISE.sub(" ", text)))
    for name in sorted(used):
        owner = owners.get(name)
        if owner is not None and owner != feature:
            where = f"feature {feature}" if feature else top
            yield f"{path}: {where} uses {name} of feature {owner}"


def climbs(src):
    owners = feature_types(src)
    for path in sorted(src.rglob("*")):
        relative = path.relative_to(src)
        if path.suffix in (".h", ".cpp"):
            yield from include_climbs(src, relative, path.read_text(encoding="utf-8"))
        elif path.suffix == ".qml":
            yield from qml_climbs(relative, path.read_text(encoding="utf-8"), owners)


def main():
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent / "src")
    found = list(climbs(src))
    for line in found:
        print(line)
    print(f"{len(found)} reference(s) against the layering")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
