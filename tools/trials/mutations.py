"""Ways to spoil bytes and JSON. Each says what it did."""

import copy
import json
import re

HUGE = [4999, 1e5, -1e5, 1e6, -1e6, 1e9, -1e9, 2**31 - 1, -(2**31), 3e38, -3e38, 1e300]
NUMBERS = [0, 0, -1, -1, 1, 2, -0.5, 1e-4, 1e-30, 100, -100, *HUGE]
ODD_TEXTS = ["", "nowhere", ".", "..", "../../config", "#", "$missing", "${", "{9}%s%n", "\0\U0001f600"]
ODDITIES = [None, None, True, False, 7, *ODD_TEXTS, "W" * 20_000, [], [None], [[]], [[[0, 0]]], {}, {"": {}}]


def spoil_bytes(data, chance):
    """The spoilt bytes, and what was done."""
    at = chance.randrange(min(len(data), chance.choice([64, len(data)])) or 1)
    length = chance.choice([1, 4, 64, 4096])
    ways = {
        "emptied": b"",
        "replaced by noise": chance.randbytes(length),
        f"cut off at {at}": data[:at],
        f"{length} bytes dropped at {at}": data[:at] + data[at + length :],
        f"{length} bytes of noise at {at}": data[:at] + chance.randbytes(length) + data[at + length :],
        f"{length} zeros at {at}": data[:at] + bytes(length) + data[at + length :],
        f"all bits set at {at}": data[:at] + b"\xff" * 4 + data[at + 4 :],
        f"{length} bytes repeated at {at}": data[:at] + data[at : at + length] * 200 + data[at:],
        "nested without end": b"[" * 200_000,
    }
    way = chance.choice(list(ways))
    return ways[way], way


def spoil_figure(text, chance):
    """The same for one of the numbers in a picture or a shader."""
    figures = list(re.finditer(r"\d+(\.\d+)?", text))
    if not figures:
        return "", "emptied"
    figure, number = chance.choice(chance.choice([figures[:6], figures])), chance.choice(NUMBERS)
    return f"{text[:figure.start()]}{number}{text[figure.end():]}", f"{number} at {figure.start()}"


def places(holder, path=""):
    """Every value below a list or record, as (holder, key, path)."""
    for key in holder if isinstance(holder, dict) else range(len(holder)):
        if key != "note":
            yield holder, key, f"{path}/{key}"
            if isinstance(holder[key], (dict, list)):
                yield from places(holder[key], f"{path}/{key}")


def is_number(value):
    return isinstance(value, (int, float)) and not isinstance(value, bool)


def spoil_json(document, chance, names=()):
    """The spoilt document, and what was done. `names` are texts to put where a reference may stand."""
    root = [copy.deepcopy(document)]
    everywhere = list(places(root))
    values = [holder[key] for holder, key, _ in everywhere]
    texts = [value for value in values if isinstance(value, str)] + ["."]

    def numbers(value):
        number = chance.choice(NUMBERS)
        return [number] * len(value) if isinstance(value, list) else number

    # For each way: how often, the values that it suits, and what becomes of one.
    ways = [
        (7, is_number, numbers),
        (2, lambda value: isinstance(value, list) and all(map(is_number, value)), numbers),
        (1, lambda value: isinstance(value, bool), lambda value: not value),
        (
            3,
            lambda value: isinstance(value, str),
            lambda _: chance.choice(chance.choice([texts, names or texts])),
        ),
        (
            1,
            lambda value: isinstance(value, list),
            lambda value: chance.choice([[], value[::-1], value + [None]]),
        ),
        (1, lambda value: isinstance(value, list) and len(str(value)) < 2000, lambda value: value * 50),
        (1, lambda _: True, lambda _: copy.deepcopy(chance.choice(values))),
        (3, lambda _: True, lambda _: chance.choice(ODDITIES)),
        (2, lambda _: True, None),
    ]
    suited = []
    while not suited:
        _, suits, change = chance.choices(ways, [way[0] for way in ways])[0]
        suited = [place for place, value in zip(everywhere, values) if suits(value)]
    holder, key, path = chance.choice(suited)
    if change is None and holder is not root:
        del holder[key]
        return root[0], f"{path[2:]} removed"
    holder[key] = change and change(holder[key])
    return root[0], f"{path[2:]} = {json.dumps(holder[key]):.80}"
