"""The game is killed: it starts again without an error, and has lost a second at most."""

import json
import time
from collections import defaultdict

from .game import LEVELS, UNTIL_LEVEL, expect, idle_levels, playthrough

# A second, and the frames in which it began and ended.
MOST_SECONDS_LOST = 1 + 2 / 60
FINISH_EVERY = 5
TOGGLES = ["SoundToggle", "HapticsToggle"]


class Trace:
    """What a run with --trace said: its last moment, and for each record its states as (time, text)."""

    def __init__(self, run):
        self.end = 0
        self.states = defaultdict(list)
        self.completed_at = None
        for line in run.lines:
            if line.startswith("time: "):
                self.end = float(line[len("time: ") :])
            elif line.startswith("state: "):
                key, _, text = line[len("state: ") :].partition("\t")
                self.states[key].append((self.end, text))
            elif "LevelComplete" in line:
                self.completed_at = self.end

    def age_of(self, key, text):
        """How long before the end the record last had that state; its whole age if it never did."""
        states = self.states[key]
        ends = [start for start, _ in states[1:]] + [self.end]
        return min(
            (self.end - end for (_, state), end in zip(states, ends) if state == text),
            default=self.end - states[0][0],
        )

    def first_state_of(self, key):
        """At the end of the frame that loaded it."""
        states = self.states[key]
        expect(states, f"{key} was not loaded")
        return [text for start, text in states if start == states[0][0]][-1]


def rounded(record):
    """A wallet drops the rounding errors of what it loads."""
    return json.loads(record, parse_float=lambda number: round(float(number), 2))


def kill_when(case, is_time):
    """A watcher that kills the game a moment after a line, so anywhere in a frame or a write."""
    delay = case.chance.uniform(0, 0.01)

    def watch(process, line):
        if process.returncode is None and is_time(line):
            time.sleep(delay)
            process.kill()
            process.wait()

    return watch


_lengths = {}


def length_of(case, level):
    """The seconds that a level's playthrough takes to win it."""
    if level not in _lengths:
        run = case.play(playthrough(level), "--trace", cpu_seconds=120)
        _lengths[level] = Trace(run).completed_at
        case.data.rename(case.folder / "measured")
    return _lengths[level]


def during_play(case):
    level = idle_levels()[case.number % len(idle_levels())]
    moment = case.chance.uniform(0, 40 if case.short else length_of(case, level) + 1)
    watch = kill_when(case, lambda line: line.startswith("time: ") and float(line[len("time: ") :]) >= moment)
    killed = case.run(playthrough(level) + "wait 100000\n", "--trace", watch=watch, cpu_seconds=120)
    before = Trace(killed)
    case.story = f"level {level}, killed after {before.end:.2f} s"
    expect(killed.status < 0 and not killed.complaints, "it went wrong before the kill")

    records, current_level = case.stored("records"), case.stored("preferences").get("CurrentLevel")
    after = Trace(case.play(UNTIL_LEVEL, "--trace"))
    if current_level == level + 1:
        expect(before.completed_at, "the level was skipped")
        return "killed after the win, which was kept"
    expect(current_level == level, f"the level is now {current_level}")
    expect(before.end - (before.completed_at or before.end) < MOST_SECONDS_LOST, "the win was lost")

    lost = 0
    for key, states in before.states.items():
        age = before.age_of(key, records.get(key))
        expect(age <= MOST_SECONDS_LOST, f"{key} is {age:.2f} s old: {records.get(key)} for {states[-1][1]}")
        lost = max(lost, age)
        # A record that never changed is still the default, which may read otherwise but means the same.
        # One may catch up in its first frame with what the others hold, to a state that it had before the
        # kill.
        if len(states) > 2:
            restored = after.first_state_of(key)
            expect(
                rounded(restored) == rounded(records[key]) or before.age_of(key, restored) <= MOST_SECONDS_LOST,
                f"{key} was {records[key]}, not {restored}",
            )
    outcome = (
        f"lost {'under half a second' if lost < 0.5 else 'half a second to a second'}"
        if lost
        else "lost nothing"
    )
    if case.number % FINISH_EVERY:
        return outcome
    case.finish(level)
    return f"{outcome}, and the level was finished"


def while_toggling(case):
    clicks = [case.chance.choice(TOGGLES) for _ in range(400)]
    script = f"pref CurrentLevel {case.chance.choice(LEVELS)}\n{UNTIL_LEVEL}"
    script += "".join(f"click {toggle}\nwhere {toggle}\n" for toggle in clicks)
    # The first few lines are those of the start-up, which makes the files.
    countdown = iter(range(case.chance.randrange(40), -len(script), -1))
    killed = case.run(script + "wait 100000\n", watch=kill_when(case, lambda _: next(countdown) == 0))
    done = sum("Toggle is at" in line for line in killed.lines)
    case.story = f"killed after {done} clicks"
    expect(killed.status < 0 and not killed.complaints, "it went wrong before the kill")

    case.play(UNTIL_LEVEL)
    allowed = [
        tuple(clicks[:count].count(toggle) % 2 == 0 for toggle in TOGGLES) for count in (done, done + 1)
    ]
    expect(case.settings() in allowed, f"the settings are {case.settings()}, not {allowed[0]}")
    muted = bool(case.stored("preferences").get("UiSoundsMuted"))
    expect(muted != case.settings()[0], "the buttons' sounds disagree with the sound switch")
    return "lost no finished click" if done else "killed before the first click"
