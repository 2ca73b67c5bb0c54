"""Writes fail: that is reported, the game plays on, and the old data stays whole."""

import os
import resource
import subprocess

from .damage import restore_saved_game
from .game import UNTIL_LEVEL, expect, forgiving, part_of, playthrough
from .kills import Trace

# File modes bind root only once it has given up this right.
WITHOUT_PRIVILEGE = (
    ["setpriv", "--bounding-set=-dac_override", "--inh-caps=-dac_override"] if os.geteuid() == 0 else []
)
# Puts a small disk over the data folder, fills it, runs the game, and brings back what is left.
ON_FULL_DISK = """
cp -r "$0" "$0.old" && mount -t tmpfs -o size=1m none "$0" && cp "$0.old"/* "$0" || exit 2
cat /dev/zero >"$0/filler" 2>/dev/null
"$@"
status=$?
rm "$0/filler" && cp -r "$0" "$0.new" && umount "$0" && rm "$0"/* && cp "$0.new"/* "$0"
exit $status
"""


def works(command):
    return subprocess.run(command, capture_output=True).returncode == 0


def full_disk(case):
    own_mounts = ["unshare", "--map-root-user", "--mount"]
    if works([*own_mounts, "mount", "-t", "tmpfs", "none", case.data]):
        return {"through": [*own_mounts, "sh", "-c", ON_FULL_DISK, case.data]}
    return None


def no_file_may_grow(case):
    return {"through": ["prlimit", "--fsize=0"]}


def disk_fills_during_play(case):
    def watch(process, line):
        if line.startswith("state: ") and not filled:
            filled.append(resource.prlimit(process.pid, resource.RLIMIT_FSIZE, (0, 0)))

    filled = []
    return {"watch": watch}


def unwritable_folder(case):
    for file in case.data.iterdir():
        file.chmod(0o400)
    case.data.chmod(0o500)
    binding = works([*WITHOUT_PRIVILEGE, "sh", "-c", '! touch "$0/probe"', case.data])
    return {"through": WITHOUT_PRIVILEGE} if binding else None


# Each gives the way to run the game, or nothing when this machine does not allow it.
TROUBLES = [full_disk, no_file_may_grow, disk_fills_during_play, unwritable_folder]


def refuse_writes(case):
    level = restore_saved_game(case)
    trouble = TROUBLES[case.number % len(TROUBLES)]
    name = trouble.__name__.replace("_", " ")
    case.story = f"level {level}, {name}"
    records, settings = case.stored("records"), case.settings()

    moves = "monkey 5\n" if case.short else forgiving(part_of(playthrough(level), 0.2))
    try:
        if (how := trouble(case)) is None:
            return f"{name}: not possible on this machine"
        # This wait prints more than a pipe holds, so a watcher has acted before it ends.
        script = f'allow-error "{case.data}"\n{UNTIL_LEVEL}wait {120 if "watch" in how else 0}\n'
        script += f"click SoundToggle\nclick HapticsToggle\n{moves}"
        run = case.play(script, "--trace", cpu_seconds=120, **how)
    finally:
        for path in [case.data, *case.data.iterdir()]:
            path.chmod(0o700)

    expect(run.logged("Progress cannot be saved") and run.logged("Cannot write"), "it was not reported")
    expect(Trace(run).states.keys() <= records.keys(), "the saved level was not the one played")
    expect(case.settings() == settings, "the settings changed")
    kept = case.stored("records")
    expect(kept.keys() == records.keys() if "watch" in how else kept == records, "the records changed")
    case.play(UNTIL_LEVEL)
    return f"{name}: reported, played on, old data whole"
