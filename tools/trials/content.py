"""Content files are spoilt: the game says what is wrong, or loads the scene, plays it and draws it."""

import ctypes
import json
import os
import re
import shutil
import struct
from collections import defaultdict
from functools import cache
from pathlib import Path
from typing import NamedTuple

from .game import CONTENT, LEVELS, PROJECT, USUAL_CPU_SECONDS, expect, forgiving, idle_levels, playthrough
from .mutations import NUMBERS, places, spoil_bytes, spoil_figure, spoil_json

FILES = sorted(path.relative_to(CONTENT) for path in CONTENT.rglob("*") if path.is_file())
SCENES = [str(file.relative_to("scenes").with_suffix("")) for file in FILES if file.parts[0] == "scenes"]
# Starting to draw costs ten times as much as a refusal, so a case spoils this many files, takes back each one
# that is refused, and plays and draws the rest together.
MUTATIONS_A_CASE = 20
PLAYTHROUGH_SHARE = 0.15
# What a library says by itself, which names no file or field.
UNCLEAR = re.compile(
    r"json\.exception|bad_alloc|bad_any_cast|length_error|out_of_range|vector::|basic_string"
)
REFUSED = 2
# A spoilt list may stand fifty times over, as a course laid out fifty times in one place: slow, but no hang.
CPU_SECONDS = 4 * USUAL_CPU_SECONDS
IN_OPEN = 0x20


class Mutation(NamedTuple):
    file: Path
    data: bytes
    way: str


def weight_of(file):
    """How often it is chosen. One sprite or prop is much like the next; other JSON reaches other code."""
    if file.suffix != ".json":
        return 80 if file.suffix == ".ogv" else 4
    return (CONTENT / file).stat().st_size ** 0.5 * (0.3 if "props" in file.parts else 1)


def names_of(file):
    """What other files may call it."""
    parts = file.with_suffix("").parts
    return ["/".join(parts[start:]) for start in range(len(parts))]


def usual_script(case, scene, moves="try click StartButton\n"):
    screenshot = f"screenshot {case.folder}/picture.png\n"
    opening = f"wait 1\n{screenshot}wait 4\n" if scene == "boot" else moves
    return f"{opening}monkey 3\n{screenshot}"


def run_scene(case, scene, content, script):
    return case.run(
        script,
        "--scene",
        scene,
        "--content",
        content,
        "--content",
        CONTENT,
        "--fps",
        20,
        "--size",
        "54x96",
        "--seed",
        case.number,
        cpu_seconds=CPU_SECONDS,
    )


_files_read = {}


def files_read_by(case, scene):
    """Found by watching the game open a copy of the content."""
    if scene in _files_read:
        return _files_read[scene]
    copy = shutil.copytree(CONTENT, case.folder / "watched", dirs_exist_ok=True)
    libc = ctypes.CDLL(None)
    with open(libc.inotify_init1(os.O_NONBLOCK), "rb", buffering=0) as events:
        watches = {
            libc.inotify_add_watch(events.fileno(), bytes(copy / file), IN_OPEN): file for file in FILES
        }
        run_scene(case, scene, copy, usual_script(case, scene))
        files = {watches[watch] for watch, *_ in struct.iter_unpack("iIII", events.read())}
    shutil.rmtree(case.data)
    if scene == "boot":
        files -= files_read_by(case, str(LEVELS[0]))
        files |= {Path("config.json"), Path("assets/general_settings.json")}
    return _files_read.setdefault(scene, files)


@cache
def declared_fields():
    """The fields of each class, so that those which no content sets are tried too."""
    fields = defaultdict(list)
    for source in sorted((PROJECT / "src").rglob("*.cpp")):
        for name, body in re.findall(r"(\w+)::Describe\((.*?)\n\n", source.read_text(), re.DOTALL):
            fields[name] += re.findall(r'(?:Field|Required)\("(\w+)"', body)
    return {name: found for name, found in fields.items() if found}


def set_any_field(document, chance):
    """Gives a component a value for any field that it has; nothing when the document has no component."""
    components = [
        (holder[key], fields, path)
        for holder, key, path in places(document)
        if isinstance(holder[key], dict) and (fields := declared_fields().get(key))
    ]
    if not components:
        return None
    component, fields, path = chance.choice(components)
    name = chance.choice(fields)
    component[name] = chance.choice([*NUMBERS, None, True, False, ".", "..", [], [None], ["."]])
    return document, f"{path}/{name} = {json.dumps(component[name])}"


def spoil(file, chance):
    data = (CONTENT / file).read_bytes()
    if file.suffix == ".json" and chance.random() < 0.95:
        document = json.loads(data)
        # Its own names make circles, and a neighbour's are of the right kind but in the wrong place.
        neighbour = chance.choice([other for other in FILES if other.parent == file.parent])
        spoilt = chance.random() < 0.3 and set_any_field(document, chance)
        document, way = spoilt or spoil_json(document, chance, names_of(file) + names_of(neighbour))
        return Mutation(file, json.dumps(document).encode(), way)
    if file.suffix in (".svg", ".glsl") and chance.random() < 0.6:
        text, way = spoil_figure(data.decode(), chance)
        return Mutation(file, text.encode(), way)
    return Mutation(file, *spoil_bytes(data, chance))


def choose_scene(chance):
    """An arcade-idle level holds the most kinds of component, and a sample the fewest."""
    weights = {"boot": 2} | {str(level): 8 if level in idle_levels() else 2 for level in LEVELS}
    return chance.choices(SCENES, [weights.get(scene, 1) for scene in SCENES])[0]


def mutate(case):
    scene = choose_scene(case.chance)
    script = usual_script(case, scene)
    if scene.isdigit() and case.chance.random() < PLAYTHROUGH_SHARE and not case.short:
        script = usual_script(case, scene, forgiving(playthrough(scene)))
    # A weighted shuffle, so that a file comes up twice only where there are too few.
    files = sorted(files_read_by(case, scene))
    files.sort(key=lambda file: case.chance.expovariate(weight_of(file)))
    waiting = [spoil(file, case.chance) for file in (files * MUTATIONS_A_CASE)[:MUTATIONS_A_CASE]]

    outcomes = []
    while waiting:
        one_of_each_file = list({mutation.file: mutation for mutation in waiting}.values())
        settled, outcome = judge(case, scene, one_of_each_file, script)
        for mutation in settled:
            waiting.remove(mutation)
            outcomes.append(outcome)
    return outcomes


def judge(case, scene, mutations, script):
    """Tries them together. Gives those to blame for an error, or else all, and what became of them."""
    run = run_spoilt(case, scene, mutations, script)
    if not run.complaints:
        return mutations, "played and drawn"
    outcome = "refused with an error" if run.status == REFUSED else "reported, and played and drawn"
    last_named = max(mutations, key=lambda mutation: run.complaints[0].rfind(str(mutation.file)))
    if str(last_named.file) in run.complaints[0]:
        return [last_named], outcome
    if run.status != REFUSED:
        return mutations, "played and drawn in a run that logged an error"
    # The error names only the file in which the mistake came to light, so each is loaded by itself.
    refused = [one for one in mutations if run_spoilt(case, scene, [one], "").status == REFUSED]
    return refused or mutations, outcome


def run_spoilt(case, scene, mutations, script):
    overlay = case.folder / "content"
    for leftover in overlay, case.data:
        shutil.rmtree(leftover, ignore_errors=True)
    picture = case.folder / "picture.png"
    picture.unlink(missing_ok=True)
    for file, data, _ in mutations:
        (overlay / file).parent.mkdir(parents=True, exist_ok=True)
        (overlay / file).write_bytes(data)
    case.story = f"scene {scene}" + "".join(f"\n  {file}: {way}" for file, _, way in mutations)

    run = run_scene(case, scene, overlay, script)
    expect(run.status == 0 or run.complaints, "it failed without saying why")
    expect(not any(UNCLEAR.search(line) for line in run.complaints), "the error is not clear")
    expect(run.status != REFUSED or re.search(r"\.json|in place", run.lines[-1]), "the error names no file")
    expect(run.status == REFUSED or not script or picture.exists(), "it did not draw")
    return run
