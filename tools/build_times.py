#!/usr/bin/env python3
"""Where the build time goes: the slowest objects of a build and the totals, from the
`.ninja_log` of a build folder.

    tools/build_times.py                     # build/default, the last ninja run, 10 slowest
    tools/build_times.py build/asan -n 25    # another folder, more rows
    tools/build_times.py --runs all          # every run of the log, newest time of each output

Ninja appends one line per finished step (start and end in milliseconds since that run
began), so a log holds every run since the folder was made. A run is recognised by its end
times starting again from zero. "busy" is the sum of the steps' own times (what the steps
cost on all cores together); "wall" is from the first start to the last end of the run.
"""
import argparse
import os
import sys


def read_runs(log_path):
    """The runs of a log, oldest first; each a list of (start_ms, end_ms, output)."""
    runs, current, last_end = [], [], -1
    with open(log_path, encoding="utf-8", errors="replace") as log:
        header = log.readline()
        if not header.startswith("# ninja log v"):
            raise ValueError(f"{log_path}: not a ninja log (first line {header.strip()!r})")
        for number, line in enumerate(log, start=2):
            fields = line.rstrip("\n").split("\t")
            if len(fields) < 4:
                raise ValueError(f"{log_path}:{number}: expected at least 4 tab-separated fields")
            start, end, output = int(fields[0]), int(fields[1]), fields[3]
            if end < last_end and current:
                runs.append(current)
                current = []
            current.append((start, end, output))
            last_end = end
    if current:
        runs.append(current)
    return runs


def latest_per_output(steps):
    """One step per output, the last one logged (a restarted step is counted once)."""
    latest = {}
    for step in steps:
        latest[step[2]] = step
    return list(latest.values())


def kind_of(output):
    extension = os.path.splitext(output)[1]
    kinds = {".o": "compile", ".gch": "precompiled header", ".a": "archive", ".mo": "catalogue"}
    return kinds.get(extension, "link" if extension == "" else "other")


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build_folder", nargs="?", default="build/default")
    parser.add_argument("-n", "--slowest", type=int, default=10, help="rows to print (default 10)")
    parser.add_argument("--runs", choices=["last", "all"], default="last",
                        help="the last ninja run (default), or all runs merged")
    args = parser.parse_args(argv)

    log_path = os.path.join(args.build_folder, ".ninja_log")
    if not os.path.isfile(log_path):
        print(f"{log_path}: no such file (build the folder first)", file=sys.stderr)
        return 2
    try:
        runs = read_runs(log_path)
    except ValueError as error:
        print(error, file=sys.stderr)
        return 2
    if not runs:
        print(f"{log_path}: no steps logged yet")
        return 0
    steps = latest_per_output(runs[-1] if args.runs == "last" else [s for run in runs for s in run])

    steps.sort(key=lambda step: step[1] - step[0], reverse=True)
    width = max(len(step[2]) for step in steps[: args.slowest])
    print(f"{'seconds':>8}  output")
    for start, end, output in steps[: args.slowest]:
        print(f"{(end - start) / 1000:8.1f}  {output:<{width}}")

    totals = {}
    for start, end, output in steps:
        count, busy = totals.get(kind_of(output), (0, 0))
        totals[kind_of(output)] = (count + 1, busy + end - start)
    busy = sum(end - start for start, end, _ in steps)
    print()
    for kind, (count, kind_busy) in sorted(totals.items(), key=lambda item: -item[1][1]):
        print(f"{kind_busy / 1000:8.1f}  busy in {count} {kind} step(s)")
    print(f"{busy / 1000:8.1f}  busy in all {len(steps)} steps")
    if args.runs == "last":
        wall = max(end for _, end, _ in steps) - min(start for start, _, _ in steps)
        print(f"{wall / 1000:8.1f}  wall, first start to last end of the run")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
