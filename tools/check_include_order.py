#!/usr/bin/env python3
"""Fails when a source folder includes a header of a folder above it.

The folders of src/ form layers; a file may include headers of its own layer and of the
layers below it, never above. Keeping the arrows pointing down is what lets a lower layer
be built, tested and reasoned about without the screens, the simulation or a front-end.
Folders of one layer may include each other (the simulation's families call one another).

Usage: check_include_order.py [SRC_FOLDER]   (default: src next to this script's folder)
Prints one line per upward include and exits 1 when there is any; a folder of SRC_FOLDER
that has no layer below is a fault too, so a new folder gets its place on purpose.
"""
import pathlib
import re
import sys

from source_checks import run_check, source_lines

# Lowest first. One line per layer.
LAYERS = [
    ["core"],
    ["data"],
    ["world", "ui"],
    ["character"],
    ["premise", "settle", "state_machine", "behavior", "instruct"],
    ["save"],
    ["screens"],
    ["process"],
    ["app", "frontend"],
]
RANK = {folder: rank for rank, folders in enumerate(LAYERS) for folder in folders}

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCES = {".h", ".hpp", ".cpp", ".cc", ".inc"}


def top_folder(path, src):
    """The first folder of `path` below `src`, or None when it lies outside."""
    try:
        parts = path.resolve().relative_to(src).parts
    except ValueError:
        return None
    return parts[0] if len(parts) > 1 else None


def included_folder(name, including_file, src):
    """The src folder an include names: relative to the including file when that file
    exists, else from src (the include path the build uses)."""
    beside = including_file.parent / name
    if beside.exists():
        return top_folder(beside, src)
    first = pathlib.PurePosixPath(name).parts[0]
    return first if (src / first).is_dir() else None


def check(src):
    faults = []
    for folder in sorted(p for p in src.iterdir() if p.is_dir()):
        if folder.name not in RANK:
            faults.append(f"{folder.relative_to(src.parent)}: folder has no layer in {__file__}")
    for path, lines in source_lines(src, SOURCES):
        own = top_folder(path, src)
        if own not in RANK:
            continue
        for number, line in lines:
            match = INCLUDE.match(line)
            if not match:
                continue
            target = included_folder(match.group(1), path, src)
            if target in RANK and RANK[target] > RANK[own]:
                faults.append(f'{path.relative_to(src.parent)}:{number}: includes "{match.group(1)}": '
                              f"{own} lies below {target}")
    return faults


def main(argv):
    return run_check(argv, __file__, check,
                     lambda faults: f"{len(faults)} include(s) point upwards; order, lowest first: "
                     + " < ".join("/".join(layer) for layer in LAYERS))


if __name__ == "__main__":
    sys.exit(main(sys.argv))
