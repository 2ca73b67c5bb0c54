"""Running the game and reading what it leaves behind."""

import json
import os
import re
import resource
import shutil
import signal
import sqlite3
import subprocess
import threading
from contextlib import closing
from dataclasses import dataclass, field
from functools import cache
from pathlib import Path
from random import Random

PROJECT = Path(__file__).resolve().parents[2]
CONTENT = PROJECT / "content"
LEVELS = [int(name) for name in json.loads((CONTENT / "config.json").read_text())["scenes"] if name.isdigit()]

# A hang is told by processor time, so that a busy machine is only slower.
USUAL_CPU_SECONDS = 30
SANITIZER_SLOWDOWN = 10
LONGEST_WAIT_SECONDS = 1500
MOST_BYTES = 4 << 30
SANITIZER_STATUS = 99
ENVIRONMENT = os.environ | {
    "ASAN_OPTIONS": f"exitcode={SANITIZER_STATUS}:hard_rss_limit_mb={MOST_BYTES >> 20}",
    "UBSAN_OPTIONS": f"exitcode={SANITIZER_STATUS}:print_stacktrace=1",
    "LP_NUM_THREADS": "0",
}

# The boot scene shows no text, and every level does.
UNTIL_LEVEL = 'until-text "" 15\nwait 1\n'


class Broken(Exception):
    """The game did not stand up to a case."""


def expect(condition, fault):
    if not condition:
        raise Broken(fault)


def playthrough(level):
    return (PROJECT / f"tests/playthroughs/level-{level}.play").read_text()


@cache
def idle_levels():
    """The arcade-idle levels, which are those that are won by walking about."""
    return [level for level in LEVELS if "walk-to" in playthrough(level)]


def part_of(script, end, start=0):
    """The lines between two shares of its length."""
    lines = script.splitlines(keepends=True)
    return "".join(lines[int(len(lines) * start) : int(len(lines) * end)])


def forgiving(script):
    """The same moves for a game that may be further on, or different, so that some come to nothing."""
    lines = [line.strip() for line in script.splitlines()]
    return "".join(
        f"try {line}\n" for line in lines if line and not line.startswith(("#", "pref", "screenshot"))
    )


@dataclass
class Run:
    status: int = 0
    lines: list[str] = field(default_factory=list)

    @property
    def complaints(self):
        """The game's error and exception lines, without the script runner's verdict."""
        return [line for line in self.lines if re.match("(error|exception): (?!Failed: )", line)]

    def logged(self, text):
        return any(text in line for line in self.lines)

    def tail(self):
        lines = [line for line in self.lines if not line.startswith(("time: ", "state: "))]
        report = [n for n, line in enumerate(lines) if "Sanitizer" in line or "runtime error" in line]
        return "\n".join(f"    {line[:300]}" for line in (lines[report[0] :][:14] if report else lines[-4:]))


@dataclass
class Case:
    number: int
    chance: Random
    programs: Path
    folder: Path  # The case's own, and empty at first.
    short: bool
    story: str = ""  # What was done to the game.
    last_run: Run = field(default_factory=Run)

    @property
    def data(self):
        return self.folder / "data"

    def run(self, script, *options, through=(), watch=None, cpu_seconds=USUAL_CPU_SECONDS):
        """Plays a script, started `through` another command if any, and calls watch(process, line) for each
        line of the log. Raises Broken for a crash, a hang or a sanitizer's report."""
        (self.folder / "script").write_text(script)
        command = [
            *through,
            self.programs / "playtest",
            self.folder / "script",
            "--data-dir",
            self.data,
            *options,
        ]
        run = self.last_run = Run()
        # Python ignores SIGXFSZ. Left so, a write past the limit on a file's size fails as on a full disk.
        with subprocess.Popen(
            map(str, command),
            stdout=subprocess.PIPE,
            stderr=subprocess.STDOUT,
            env=ENVIRONMENT,
            errors="replace",
            restore_signals=False,
        ) as process:
            self._limit(process, cpu_seconds)
            impatience = threading.Timer(LONGEST_WAIT_SECONDS, process.kill)
            impatience.start()
            for line in process.stdout:
                run.lines.append(line.rstrip("\n"))
                if watch:
                    watch(process, line)
            expect(impatience.is_alive(), "it hung, waiting")
            impatience.cancel()
        run.status = process.returncode
        expect(run.status != -signal.SIGXCPU, "it hung, working")
        expect(
            run.status in (0, 1, 2) or watch and run.status == -signal.SIGKILL, f"it crashed ({run.status})"
        )
        return run

    def play(self, script, *options, **how):
        """The same for a run that must hold to its last line, with no error that it does not allow."""
        run = self.run(script, *options, **how)
        expect(run.status == 0, "the script did not hold")
        return run

    def finish(self, level, preamble=""):
        """Wins an arcade-idle level from wherever the data folder says the player has got to."""
        for _ in range(3):
            run = self.play(preamble + forgiving(playthrough(level)), cpu_seconds=4 * USUAL_CPU_SECONDS)
            if run.logged(f"LevelComplete {level}"):
                return
        raise Broken("the level cannot be finished")

    def stored(self, table):
        """A table of the store, read from a copy so that the game finds the files as they were left."""
        copy = self.folder / "copy"
        shutil.rmtree(copy, ignore_errors=True)
        shutil.copytree(self.data, copy, copy_function=shutil.copyfile)
        copy.chmod(0o700)
        with closing(sqlite3.connect(copy / "store.db")) as store:
            expect(store.execute("PRAGMA integrity_check").fetchone() == ("ok",), "the store is damaged")
            made = store.execute("SELECT 1 FROM sqlite_master WHERE name = ?", [table]).fetchone()
            return dict(store.execute(f"SELECT key, value FROM {table}")) if made else {}

    def settings(self):
        """Whether sound and haptics are on."""
        file = self.data / "SaveData"
        saved = json.loads(file.exists() and file.read_text() or "{}")
        return tuple(saved.get(f"Settings:{name}On", "true") == "true" for name in ("Audio", "Haptics"))

    def _limit(self, process, cpu_seconds):
        sanitized = "sanitize" in self.programs.parent.name
        seconds = cpu_seconds * (SANITIZER_SLOWDOWN if sanitized else 1)
        resource.prlimit(process.pid, resource.RLIMIT_CPU, (seconds, seconds + 5))
        resource.prlimit(process.pid, resource.RLIMIT_CORE, (0, 0))
        if not sanitized:
            resource.prlimit(process.pid, resource.RLIMIT_DATA, (MOST_BYTES, MOST_BYTES))
