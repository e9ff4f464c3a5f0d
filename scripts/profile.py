#!/usr/bin/env python3
"""Instruction counts of the benchmark's runs (make profile).

For each board with seeds under tests/fuzz/corpus/settings, runs quorrel-gen
under valgrind's callgrind on the board's largest record ("-everything") and
on its default record ("-default"), each into a folder in memory, and prints
one line per board:

  whole process   every instruction of the run on the largest record, into
                  an empty folder
  again           the same run over the project the first one wrote
                  (answering Yes to replacing its files)
  Generate        of the first, the Generate button's work (the panel's
                  checks, the model, the sort and the files)
  panel           of the first, the host and the board's panel being built
  start-up        every instruction of the run on the default record

Instruction counts hardly move with the machine's load, so two builds can be
compared without timing noise.

--check holds the two whole-process figures of the largest record of every
board (or of the boards named) against the guard, tests/bench/
instruction-guard.txt, and against the bar every board keeps (12 M into an
empty folder, 13 M over its earlier project); it exits 1 when any is over.
--write-guard measures the same runs and writes the guard from them, with a
little room for a machine whose processor takes another path (a digest
without AVX2): after a change that makes Generate cheaper, or one whose cost
is meant.

usage: scripts/profile.py [--gen PATH] [--check | --write-guard] [BOARD ...]
       (BOARD: gallowyn, sorrevan, ...)
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SEEDS = os.path.join(ROOT, "tests", "fuzz", "corpus", "settings")
FIXED_TIME = "2024-01-02 03:04:05"
GUARD = os.path.join(ROOT, "tests", "bench", "instruction-guard.txt")
# The bar of every board's largest record, whole process: into an empty
# folder, and over its own earlier project.
BAR = (12_000_000, 13_000_000)
# The guard's room over the figures it is written from.
GUARD_ROOM = 1.03
# The driver's own functions that frame the parts of a run.
PARTS = {
    "generate": "PanelDriver.cpp:panel_driver::PanelSession::Generate(",
    "panel": "PanelDriver.cpp:panel_driver::PanelSession::PanelSession(",
}


def seed_boards():
    """Board name -> board id, for every board with an "-everything" seed."""
    boards = {}
    for name in sorted(os.listdir(SEEDS)):
        if name.endswith("-everything"):
            with open(os.path.join(SEEDS, name), "rb") as f:
                boards[name[: -len("-everything")]] = f.read(1)[0]
    return boards


def count(gen, board_id, seed, work, again=False, parts=True):
    """Runs quorrel-gen on a seed under callgrind; the total and the parts' counts.

    `again`: over the project an earlier run on the seed wrote, answering Yes."""
    with open(os.path.join(SEEDS, seed), "rb") as f:
        record = f.read()[1:]
    cfg = os.path.join(work, seed + ".cfg")
    with open(cfg, "wb") as f:
        f.write(record)
    os.makedirs(os.path.join(work, seed), exist_ok=True)
    out = os.path.join(work, seed + (".again" if again else "") + ".callgrind")
    run = subprocess.run(
        ["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out, gen, "--board", str(board_id),
         "--cfg", cfg, "--time", FIXED_TIME] + (["--yes"] if again else []) +
        [os.path.join(work, seed, "project.qpf")],
        capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit(f"quorrel-gen failed on {seed}:\n{run.stdout}{run.stderr}")
    counts = {}
    if not parts:
        with open(out) as f:
            for line in f:
                if line.startswith(("totals:", "summary:")):
                    counts["total"] = int(line.split()[1])
        return counts
    annotated = subprocess.run(["callgrind_annotate", "--inclusive=yes", "--threshold=100", out],
                               capture_output=True, text=True, check=True).stdout
    for line in annotated.splitlines():
        m = re.match(r"\s*([\d,]+)\s+(?:\([^)]*\)\s+)?(.*)", line)
        if not m:
            continue
        n = int(m.group(1).replace(",", ""))
        if m.group(2).startswith("PROGRAM TOTALS"):
            counts["total"] = n
        for part, function in PARTS.items():
            if function in m.group(2):
                counts[part] = max(counts.get(part, 0), n)
    return counts


def read_guard():
    """Board name -> (empty folder, over its earlier project), in instructions."""
    guard = {}
    with open(GUARD) as f:
        for line in f:
            fields = line.split("#")[0].split()
            if fields:
                guard[fields[0]] = (int(float(fields[1]) * 1e6), int(float(fields[2]) * 1e6))
    return guard


def write_guard(figures):
    with open(GUARD, "w") as f:
        f.write("# The instructions (callgrind, whole process, in millions) of quorrel-gen on each\n"
                "# board's largest record that scripts/profile.py --check, and the\n"
                "# bench_instruction_guard test, allow: into an empty folder, and over the\n"
                "# project's own earlier files. Written by scripts/profile.py --write-guard.\n")
        for name, (empty, again) in sorted(figures.items()):
            room = [min(bar, int(n * GUARD_ROOM / 1e4 + 1) * 1e4) for n, bar in zip((empty, again), BAR)]
            f.write(f"{name:<12} {room[0] / 1e6:6.2f} {room[1] / 1e6:6.2f}\n")


def check(gen, boards, chosen, work, write):
    """The guard's run: the two whole-process figures of each board's largest record."""
    guard = {} if write else read_guard()
    figures, over = {}, []
    print(f"{'board':<20} {'empty folder':>13} {'again':>11} {'guard':>21}")
    for name in chosen:
        seed = name + "-everything"
        empty = count(gen, boards[name], seed, work, parts=False)["total"]
        again = count(gen, boards[name], seed, work, again=True, parts=False)["total"]
        figures[name] = (empty, again)
        limits = [min(bar, g) for bar, g in zip(BAR, guard.get(name, BAR))]
        fails = [n > limit for n, limit in zip((empty, again), limits)]
        if any(fails) and not write:
            over.append(name)
        print(f"{name + ' (' + str(boards[name]) + ')':<20} {millions(empty):>13} {millions(again):>11} "
              f"{millions(limits[0]):>10} {millions(limits[1]):>10}{'  OVER' if any(fails) else ''}", flush=True)
    if write:
        if set(chosen) != set(boards):
            sys.exit("profile: --write-guard measures every board")
        write_guard(figures)
        print(f"wrote {os.path.relpath(GUARD, ROOT)}")
        return 0
    missing = [name for name in chosen if name not in guard]
    if missing:
        print("profile: no guard for " + ", ".join(missing))
    if over:
        print("profile: over the guard: " + ", ".join(over))
    return 1 if over or missing else 0


def millions(n):
    return f"{n / 1e6:8.2f} M" if n is not None else "       ? "


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--gen", default=os.path.join(ROOT, "build", "bin", "quorrel-gen"))
    mode = parser.add_mutually_exclusive_group()
    mode.add_argument("--check", action="store_true")
    mode.add_argument("--write-guard", action="store_true")
    parser.add_argument("boards", nargs="*")
    args = parser.parse_args()
    if not shutil.which("valgrind"):
        sys.exit("profile: valgrind is not installed")
    boards = seed_boards()
    for name in args.boards:
        if name not in boards:
            sys.exit(f"profile: no seeds for board {name}")
    chosen = args.boards or list(boards)

    memory = "/dev/shm" if os.path.isdir("/dev/shm") else None
    with tempfile.TemporaryDirectory(prefix="quorrel-profile-", dir=memory) as work:
        if args.check or args.write_guard:
            sys.exit(check(args.gen, boards, chosen, work, args.write_guard))
        print("instructions (callgrind) of quorrel-gen runs")
        print(f"{'board':<20} {'whole process':>13} {'again':>11} {'Generate':>11} {'panel':>11} {'start-up':>11}")
        for name in chosen:
            largest = count(args.gen, boards[name], name + "-everything", work)
            again = count(args.gen, boards[name], name + "-everything", work, again=True, parts=False)
            default = count(args.gen, boards[name], name + "-default", work)
            print(f"{name + ' (' + str(boards[name]) + ')':<20} {millions(largest.get('total')):>13} "
                  f"{millions(again.get('total')):>11} {millions(largest.get('generate')):>11} "
                  f"{millions(largest.get('panel')):>11} {millions(default.get('total')):>11}", flush=True)


if __name__ == "__main__":
    main()
