#!/usr/bin/env python3
"""Instruction counts of the benchmark's runs (make profile).

For each board with seeds under tests/fuzz/corpus/settings, runs quorrel-gen
under valgrind's callgrind on the board's largest record ("-everything") and
on its default record ("-default"), each into a folder in memory, and prints
one line per board:

  whole process   every instruction of the run on the largest record
  Generate        of which the Generate button's work (the panel's checks,
                  the model, the sort and the files)
  panel           of which the host and the board's panel being built
  start-up        every instruction of the run on the default record

Instruction counts hardly move with the machine's load, so two builds can be
compared without timing noise.

usage: scripts/profile.py [--gen PATH] [BOARD ...]   (BOARD: gallowyn, sorrevan, ...)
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


def count(gen, board_id, seed, work):
    """Runs quorrel-gen on a seed under callgrind; the total and the parts' counts."""
    with open(os.path.join(SEEDS, seed), "rb") as f:
        record = f.read()[1:]
    cfg = os.path.join(work, seed + ".cfg")
    with open(cfg, "wb") as f:
        f.write(record)
    os.makedirs(os.path.join(work, seed), exist_ok=True)
    out = os.path.join(work, seed + ".callgrind")
    run = subprocess.run(
        ["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out, gen, "--board", str(board_id),
         "--cfg", cfg, "--time", FIXED_TIME, os.path.join(work, seed, "project.qpf")],
        capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit(f"quorrel-gen failed on {seed}:\n{run.stdout}{run.stderr}")
    annotated = subprocess.run(["callgrind_annotate", "--inclusive=yes", "--threshold=100", out],
                               capture_output=True, text=True, check=True).stdout
    counts = {}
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


def millions(n):
    return f"{n / 1e6:8.2f} M" if n is not None else "       ? "


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--gen", default=os.path.join(ROOT, "build", "bin", "quorrel-gen"))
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
    print("instructions (callgrind) of quorrel-gen runs")
    print(f"{'board':<20} {'whole process':>13} {'Generate':>11} {'panel':>11} {'start-up':>11}")
    with tempfile.TemporaryDirectory(prefix="quorrel-profile-", dir=memory) as work:
        for name in chosen:
            largest = count(args.gen, boards[name], name + "-everything", work)
            default = count(args.gen, boards[name], name + "-default", work)
            print(f"{name + ' (' + str(boards[name]) + ')':<20} {millions(largest.get('total')):>13} "
                  f"{millions(largest.get('generate')):>11} {millions(largest.get('panel')):>11} "
                  f"{millions(default.get('total')):>11}", flush=True)


if __name__ == "__main__":
    main()
