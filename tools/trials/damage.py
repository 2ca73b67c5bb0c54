"""The data folder is damaged: the game reaches a level that can be played."""

import json
import sqlite3
from contextlib import closing

from .game import UNTIL_LEVEL, expect, idle_levels, part_of, playthrough
from .mutations import NUMBERS, ODDITIES, spoil_bytes, spoil_json

FINISH_EVERY = 10
ALLOW_REPORTS = 'allow-error "error: "\nallow-error "FileError: Cannot write"\n'
SCHEMA_CHANGES = [
    "DROP TABLE records",
    "ALTER TABLE records RENAME COLUMN value TO other",
    "ALTER TABLE preferences RENAME COLUMN key TO other",
    "DROP TABLE records; CREATE TABLE records (key, value); INSERT INTO records VALUES (NULL, x'ff00')",
    "DROP TABLE records; CREATE TABLE records (key, value, other NOT NULL)",
    "DROP TABLE records; CREATE VIEW records AS SELECT 1 AS key, 2 AS value",
]

_saved_games = {}


def restore_saved_game(case):
    """Fills the data folder with part of an arcade-idle level and the sound off. Gives the level's number."""
    level = case.chance.choice(idle_levels())
    share = 0.2 if case.short else case.chance.choice([0.2, 0.5, 0.8])
    if (level, share) not in _saved_games:
        case.play(f"{part_of(playthrough(level), share)}{UNTIL_LEVEL}click SoundToggle\n", cpu_seconds=120)
        _saved_games[level, share] = {file.name: file.read_bytes() for file in case.data.iterdir()}
    case.data.mkdir(exist_ok=True)
    for name, data in _saved_games[level, share].items():
        (case.data / name).write_bytes(data)
    return level


def expect_playable(case):
    """Errors may tell of the damage, but nothing else may go wrong, and the controls must answer. A record
    that says a level's last station is paid for wins the level as it opens; then the next launch must."""
    script = f"{ALLOW_REPORTS}{UNTIL_LEVEL}click HapticsToggle\ntry click StartButton\nmonkey 3\n"
    script += f"screenshot {case.folder}/picture.png\n"
    run = case.run(script, "--fps", 20, "--size", "54x96")
    outcome = "playable"
    if run.status != 0 and run.logged("LevelComplete"):
        # The win is kept, so the game opens the next level.
        run = case.run(script, "--fps", 20, "--size", "54x96")
        outcome = "won as it opened, and the next level playable"
    expect(run.status == 0, "the script did not hold")
    return outcome + (", with an error logged" if run.complaints else "")


def to_files(case):
    restore_saved_game(case)
    names = sorted(file.name for file in case.data.iterdir()) + [
        "store.db-wal",
        "store.db-shm",
        "SaveData.new",
    ]
    file = case.data / names[case.number % len(names)]
    data = file.read_bytes() if file.exists() else case.chance.randbytes(5000)
    file.unlink(missing_ok=True)
    roll = case.chance.random()
    if roll < 0.1:
        way = "removed"
    elif roll < 0.2:
        file.mkdir()
        way = "a folder in its place"
    elif roll < 0.7 and file.suffix == "":
        document, way = spoil_json(
            json.loads(data), case.chance, [json.dumps(odd) for odd in NUMBERS + ODDITIES]
        )
        file.write_text(json.dumps(document))
    else:
        data, way = spoil_bytes(data, case.chance)
        file.write_bytes(data)
    case.story = f"{file.name}: {way}"
    return expect_playable(case)


def spoil_row(store, chance):
    """Says what it did, and whether the player is still in the same level."""
    roll = chance.random()
    if roll < 0.05:
        store.executescript(change := chance.choice(SCHEMA_CHANGES))
        return change, False
    table = "preferences" if roll < 0.2 else "records"
    rows = store.execute(f"SELECT key, value FROM {table} ORDER BY key").fetchall()
    # Tiles are many and alike, so the length of a record decides how often it is chosen.
    key, value = chance.choices(rows, [len(str(value)) ** 2 for _, value in rows])[0]
    if table == "preferences":
        value = way = chance.choice([*NUMBERS, 11, "", "three", b"\xff\0"])
    elif chance.random() < 0.15:
        value, way = spoil_bytes(value.encode(), chance)
    else:
        document, way = spoil_json(json.loads(value), chance)
        value = json.dumps(document)
    store.execute(f"UPDATE {table} SET value = ? WHERE key = ?", [value, key])
    return f"{key}: {way}", key != "CurrentLevel"


def to_records(case):
    level = restore_saved_game(case)
    with closing(sqlite3.connect(case.data / "store.db", isolation_level=None)) as store:
        way, same_level = spoil_row(store, case.chance)
    case.story = f"level {level}, {way}"
    outcome = expect_playable(case)
    if case.short or case.number % FINISH_EVERY or not same_level:
        return outcome
    if case.stored("preferences")["CurrentLevel"] == level:
        case.finish(level, ALLOW_REPORTS)
    return f"{outcome}, and finished"
