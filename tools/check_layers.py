#!/usr/bin/env python3
"""Lists every reference in src/ that runs against the layering, and fails when there is one.

  - nothing below the features (common, platform, core, theme, navigation, services,
    persistence, ports, utils, constants) includes a feature;
  - platform includes nothing of common;
  - no feature includes another, in C++ (#include "features/...") or in QML (a view or a view
    model type that another feature defines).

QML types are found by name: a feature defines the types of its .qml files and the classes that
its headers register with QML_ELEMENT / QML_NAMED_ELEMENT. Usage: check_layers.py [SRC_DIR]
"""

import pathlib
import re
import sys

BELOW_FEATURES = {"common", "platform", "core", "theme", "navigation", "services", "persistence",
                  "ports", "utils", "constants"}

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
        if target_top == "features" and top in BELOW_FEATURES:
            yield f"{path}: {top} includes a feature: {target}"
        elif target_top == "common" and top == "platform":
            yield f"{path}: platform includes common: {target}"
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
