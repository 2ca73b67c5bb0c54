#!/usr/bin/env python3
"""Tries to break the game from outside, through the programs. Needs only the standard library.

  ./play --build-only && cmake --preset sanitize && cmake --build --preset sanitize
  tools/torture.py              every trial in full, which takes about an hour and a half of one core
  tools/torture.py content:17   one case again, keeping its files

A case depends only on its trial, its number and the seed; the moment of a kill also depends on the machine.
"""

import argparse
import os
import random
import shutil
import sys
import tempfile
import time
from collections import Counter
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from typing import Callable, NamedTuple

from trials import content, damage, disk, endurance, kills
from trials.game import PROJECT, Broken, Case


class Trial(NamedTuple):
    play: Callable[[Case], str | list[str]]  # Says how the case, or each part of it, went; or raises Broken.
    cases: int
    short_cases: int
    sanitized: bool = False


TRIALS = {
    "kill-play": Trial(kills.during_play, 150, 2),
    "kill-settings": Trial(kills.while_toggling, 50, 4),
    "disk": Trial(disk.refuse_writes, 24, len(disk.TROUBLES)),
    "files": Trial(damage.to_files, 210, 10),
    "records": Trial(damage.to_records, 300, 8),
    "content": Trial(content.mutate, 10_000 // content.MUTATIONS_A_CASE, 3),
    "monkey": Trial(endurance.monkey, 30, 3, sanitized=True),
    "loads": Trial(endurance.level_loads, 1, 1),
}


def parse_options():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    parser.add_argument("trials", nargs="*", metavar="TRIAL[:CASE[-CASE]]", help=", ".join(TRIALS))
    parser.add_argument("--short", action="store_true", help="a few cases of each, as ./check runs them")
    parser.add_argument(
        "--bin", type=Path, help="the programs for every trial; else those of the two presets"
    )
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--verbose", action="store_true", help="say how each case went")
    options = parser.parse_args()
    for wanted in options.trials:
        if wanted.partition(":")[0] not in TRIALS:
            parser.error(f"there is no trial {wanted}")
    return options


def run_trial(wanted, options):
    """Prints the failures and a tally, and says whether every case held."""
    name, _, chosen = wanted.partition(":")
    trial = TRIALS[name]
    programs = options.bin or PROJECT / ("build-sanitize/bin" if trial.sanitized else "build/bin")
    numbers = range(trial.short_cases if options.short else trial.cases)
    if chosen:
        first, _, last = chosen.partition("-")
        numbers = range(int(first), int(last or first) + 1)
    keep_files = bool(chosen) and len(numbers) == 1

    def run_case(number):
        chance = random.Random(f"{name} {number} {options.seed}")
        folder = Path(tempfile.mkdtemp(prefix="piecemeal-"))
        case = Case(number, chance, programs.resolve(), folder, options.short)
        try:
            outcome = trial.play(case)
            if options.verbose:
                print(f"{name}:{number} ({case.story}): {case.last_run.complaints[:1]}", flush=True)
            return [outcome] if isinstance(outcome, str) else outcome
        except Broken as fault:
            print(f"FAILED {name}:{number} ({case.story}): {fault}\n{case.last_run.tail()}", flush=True)
            return ["FAILED"]
        finally:
            print(f"The files are in {folder}") if keep_files else shutil.rmtree(folder)

    start = time.monotonic()
    with ThreadPoolExecutor(options.jobs) as pool:
        tally = Counter(outcome for outcomes in pool.map(run_case, numbers) for outcome in outcomes)
    print(f"{name}: {len(numbers)} cases in {time.monotonic() - start:.0f} s")
    for outcome, count in tally.most_common():
        print(f"{count:8} {outcome}", flush=True)
    return "FAILED" not in tally


if __name__ == "__main__":
    options = parse_options()
    sys.exit(not all([run_trial(wanted, options) for wanted in options.trials or TRIALS]))
