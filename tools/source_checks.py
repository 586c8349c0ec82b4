"""What the source checks under tools/ share: the walk over a source folder and the way a
check is run, reported and ended, so that each check file holds only its own rule."""

import pathlib
import sys


def source_lines(src, suffixes):
    """(path, numbered lines) of every file under `src` with one of `suffixes`, in name order."""
    for path in sorted(src.rglob("*")):
        if path.suffix not in suffixes or not path.is_file():
            continue
        lines = path.read_text(encoding="utf-8", errors="replace").splitlines()
        yield path, enumerate(lines, 1)


def run_check(argv, script, check, summary):
    """Runs `check(src)` on the folder named in argv (the tree's src/ by default) and prints
    its faults; `summary(faults)` ends the report when there are any. Exit status 0 when
    clean, 1 with faults, 2 when the folder does not exist."""
    default = pathlib.Path(script).resolve().parent.parent / "src"
    src = pathlib.Path(argv[1] if len(argv) > 1 else default).resolve()
    if not src.is_dir():
        print(f"{src}: not a folder", file=sys.stderr)
        return 2
    faults = check(src)
    for fault in faults:
        print(fault)
    if faults:
        print(summary(faults))
        return 1
    return 0
