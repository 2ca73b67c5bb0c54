#!/usr/bin/env python3
"""Measures each level's playthrough against a floor, and exits 1 when a figure is over its budget.

The floor is a program, or its C++ source, that does the work of `crowd_bench` on the bare libraries: it
draws when given "draw", and its last line is "N ms per frame". It runs before and after every measurement,
and times are given as multiples of its frame, so that figures from different machines can be compared.
With software drawing the floor's drawn frame shortens as processors are added, while the game's frame is
held up by the one thread that hands its triangles over, so compare figures taken on as many processors.
The renderer keeps the shaders that it compiles on disk, so a player meets them compiled from the second
launch on. Every level is opened once, to fill that cache, before anything is measured.
Build with `./play --build-only` first, and keep the machine quiet.
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile
from dataclasses import dataclass
from pathlib import Path
from statistics import mean, median

ROOT = Path(__file__).resolve().parent.parent
PROGRAMS = ROOT / "build" / "bin"
SOFTWARE_DRAWING = {**os.environ, "SDL_VIDEODRIVER": "offscreen", "LIBGL_ALWAYS_SOFTWARE": "1"}
SCREEN = ["--size", "540x960"]
FLOOR_FRAMES = 600
CROWD_ROUNDS = 5
# A playthrough ends on the button that leaves its level; this lets the next level open.
EPILOGUE = "\nwait 1\n"

# Times are in floor frames, undrawn for the simulation; memory is in MB above the drawn floor's.
BUDGETS = {"simulation": 3, "frame": 2.5, "frame p99": 4, "draw calls": 60, "memory": 80, "level change": 25}
TENFOLD_BUDGET = 12


@dataclass
class Run:
    last_line: str
    peak_megabytes: float
    processor_ms: float

    def frame_ms(self):
        return float(self.last_line.split()[0])


def run(*command, script=""):
    with tempfile.TemporaryFile("w+") as given, tempfile.TemporaryFile("w+") as output:
        given.write(script)
        given.seek(0)
        process = subprocess.Popen(command, stdin=given, stdout=output, env=SOFTWARE_DRAWING)
        _, status, usage = os.wait4(process.pid, 0)
        output.seek(0)
        lines = output.read().splitlines()
    if status != 0:
        sys.exit("\n".join([f"{command[0]} failed:", *lines[-5:]]))
    return Run(lines[-1], usage.ru_maxrss / 1024, (usage.ru_utime + usage.ru_stime) * 1000)


def build_floor(source, folder):
    flags = subprocess.check_output(["pkg-config", "--cflags", "--libs", "sdl2", "bullet", "glesv2"], text=True)
    program = Path(folder) / "floor"
    subprocess.check_call(["g++", "-std=c++20", "-O2", source, "-o", program, *flags.split()])
    return program


def between_floors(floor_command, script, *options):
    """The playthrough's run and its statistics, and the floor's runs on either side of it."""
    before = run(*floor_command)
    game = run(PROGRAMS / "playtest", "-", "--stats", *SCREEN, *options, script=script)
    return game, json.loads(game.last_line), [before, run(*floor_command)]


def warm_up(playthroughs):
    """Opens each level as its playthrough does, and lets it show for a moment."""
    for path in playthroughs:
        lines = path.read_text().splitlines()
        opened = next(i for i, line in enumerate(lines) if line.startswith("until-text")) + 1
        script = "\n".join([*lines[:opened], "wait 2", ""])
        subprocess.run([PROGRAMS / "playtest", "-", "--draw", *SCREEN], input=script, text=True,
                       stdout=subprocess.DEVNULL, env=SOFTWARE_DRAWING, check=True)


def measure_level(floor, script):
    """The figures that have a budget, and a line of what lies behind them."""
    _, undrawn, floors = between_floors([floor], script)
    game, drawn, drawn_floors = between_floors([floor, "draw"], script, "--draw")
    floor_ms = mean(map(Run.frame_ms, floors))
    drawn_floor_ms = mean(map(Run.frame_ms, drawn_floors))
    floor_processor_ms = mean(each.processor_ms for each in drawn_floors) / FLOOR_FRAMES
    # The first two changes open the boot scene and, behind the splash, the first level.
    level_change_ms = max(drawn["scene_changes_ms"][2:])
    figures = {
        "simulation": undrawn["sim_ms_median"] / floor_ms,
        "frame": drawn["frame_ms_median"] / drawn_floor_ms,
        "frame p99": drawn["frame_ms_p99"] / drawn_floor_ms,
        "draw calls": drawn["draw_calls_max"],
        "memory": game.peak_megabytes - max(each.peak_megabytes for each in drawn_floors),
        "level change": level_change_ms / drawn_floor_ms,
    }
    detail = (
        f"ms: floor {floor_ms:.3f}, drawn {drawn_floor_ms:.2f}; simulation {undrawn['sim_ms_median']:.3f}, "
        f"frame {drawn['frame_ms_median']:.2f}, p99 {drawn['frame_ms_p99']:.2f}, change {level_change_ms:.0f}; "
        f"processor ms: floor {floor_processor_ms:.1f}, frame {drawn['all_threads_ms_median']:.1f} "
        f"(main thread {drawn['main_thread_ms_median']:.2f}); "
        f"{1 - drawn['frames_allocating'] / drawn['frames']:.0%} of frames allocate nothing; "
        f"load {os.getloadavg()[0]:.1f}"
    )
    return figures, detail


def measure_tenfold():
    crowd = PROGRAMS / "crowd_bench"
    return median(run(crowd, "tenfold").frame_ms() / run(crowd).frame_ms() for _ in range(CROWD_ROUNDS))


def cell(figure, budget):
    return f"{round(figure, 2):g}{'!' if figure > budget else ' '}".rjust(14)


def report(floor, playthroughs, every_playthrough):
    """Prints the table as it is measured, and says whether every figure is within its budget."""
    print(f"on {len(os.sched_getaffinity(0))} processors")
    print(" " * 10 + "".join(f"{name} ".rjust(14) for name in BUDGETS))
    print("budget".ljust(10) + "".join(cell(budget, budget) for budget in BUDGETS.values()))
    warm_up(every_playthrough)
    within = True
    for path in playthroughs:
        figures, detail = measure_level(floor, path.read_text() + EPILOGUE)
        print(path.stem.ljust(10) + "".join(cell(figures[name], BUDGETS[name]) for name in BUDGETS))
        print(f"  {detail}", flush=True)
        within &= all(figures[name] <= BUDGETS[name] for name in BUDGETS)
    tenfold = measure_tenfold()
    print(f"Ten times the crowd costs {tenfold:.1f} times the simulation; the budget is {TENFOLD_BUDGET}.")
    return within and tenfold <= TENFOLD_BUDGET


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("floor", type=Path, help="the floor's program, or its .cpp file")
    parser.add_argument("levels", type=int, nargs="*", help="the levels to measure; all when left out")
    arguments = parser.parse_args()
    found = {int(path.stem.split("-")[1]): path for path in ROOT.glob("tests/playthroughs/level-*.play")}
    if not arguments.floor.is_file() or not found.keys() >= set(arguments.levels):
        parser.error("there is no such floor or level")
    with tempfile.TemporaryDirectory() as folder:
        floor = arguments.floor.resolve()
        floor = build_floor(floor, folder) if floor.suffix == ".cpp" else floor
        every_playthrough = [found[level] for level in sorted(found)]
        playthroughs = [found[level] for level in arguments.levels] or every_playthrough
        return 0 if report(floor, playthroughs, every_playthrough) else 1


if __name__ == "__main__":
    sys.exit(main())
