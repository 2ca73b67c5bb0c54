"""Long runs: nothing is reported, and nothing piles up."""

import re

from .game import LEVELS, UNTIL_LEVEL, expect, forgiving, idle_levels, part_of, playthrough

FRAME_RATES = [20, 60, 144]
BOUTS = 12
BOUT_SECONDS = 10
# The allocator keeps some freed blocks at hand, and counts them as in use.
HEAP_SLACK_BYTES = 256 << 10


def monkey(case):
    """Two minutes in one level at one frame rate; thirty cases make an hour, and every pairing of the two."""
    level = (
        case.chance.choice(LEVELS) if case.short else LEVELS[case.number // len(FRAME_RATES) % len(LEVELS)]
    )
    rate = FRAME_RATES[case.number % len(FRAME_RATES)]
    bouts = 1 if case.short else BOUTS
    case.story = f"level {level} at {rate} frames per second"
    script = f"pref CurrentLevel {level}\n{UNTIL_LEVEL}"
    # By itself a monkey seldom starts a run, and never buys anything: a player takes turns with it.
    moves = forgiving(playthrough(level))
    for bout in range(bouts):
        if level in idle_levels():
            script += part_of(moves, (bout + 1) / BOUTS, start=bout / BOUTS)
        else:
            script += "try click RetryButton\n" + part_of(moves, case.chance.uniform(0.2, 1))
        script += f"monkey {BOUT_SECONDS}\nscreenshot {case.folder}/picture.png\n"
    case.play(
        script, "--fps", rate, "--size", "135x240", "--seed", case.chance.randrange(1 << 31), cpu_seconds=300
    )
    return f"clean after {bouts * BOUT_SECONDS} s of monkey at {rate} frames per second"


def level_loads(case):
    """Goes round the levels, and compares the first of them after one round and after the last."""
    rounds = 3 if case.short else 200 // len(LEVELS)
    # Without the boot scene analytics would never start, and their events would queue up.
    tour = ",".join(map(str, ["boot", *LEVELS * rounds, LEVELS[0]]))
    # Every visit is played alike, so that the first round fills whatever is kept from its first use on. The
    # last line reads the log to its end, or the script runner would keep it.
    script = f"""try click StartButton
        press 0.5 0.7
        move 0.6 0.6 {2 if case.short else 5}
        release
        screenshot {case.folder}/picture.png
        try until-log "\a" 0"""
    run = case.play(script, "--tour", tour, "--fps", 20, "--size", "54x96", cpu_seconds=600)
    visits = re.findall(rf"Opened {LEVELS[0]}: (\d+) live objects, (\d+) bytes", "\n".join(run.lines))
    (objects, heap), (last_objects, last_heap) = map(int, visits[1]), map(int, visits[-1])
    figures = (
        f"{objects} objects and {heap >> 10} KiB after {len(LEVELS)} loads, "
        f"{last_objects} and {last_heap >> 10} KiB after {rounds * len(LEVELS)}"
    )
    expect(last_objects <= objects and last_heap <= heap + HEAP_SLACK_BYTES, figures)
    return figures
