#!/usr/bin/env python3
"""Synthesises the game's sounds into content/sounds. Needs only the standard library.

Every tune is in C major pentatonic, so any sounds that overlap agree with each other.
A sound is a list of samples; the output is the same on every run.
"""

import math
import random
import struct
import wave
from pathlib import Path

OUTPUT = Path(__file__).resolve().parent.parent / "content" / "sounds"
RATE = 44100
PEAK_LIMIT = 0.85
SHOT_PITCH = 0.3  # The gun plays its sound at this pitch.

# Loudness in dB below full scale: the more often a sound plays, the softer it is.
RAPID, NORMAL, EVENT = -23, -18, -15

# Timbres, as (frequency ratio, strength, decay speed) for each partial.
PURE = [(1, 1, 1)]
MARIMBA = [(1, 1, 1), (4, 0.22, 3.5)]
BELL = [(1, 1, 1), (2, 0.3, 1.6), (3, 0.1, 2.5), (4.2, 0.04, 4)]
WOOD = [(1, 1, 1), (2.3, 0.5, 1.8), (3.9, 0.25, 3)]
METAL = [(1, 1, 1), (1.5, 0.4, 1.4), (2.76, 0.3, 2), (4.1, 0.1, 3)]
HORN = [(1, 1, 1), (2, 0.55, 1.1), (3, 0.35, 1.4), (4, 0.16, 1.8), (5, 0.07, 2.2)]


def hertz(note):
    """The frequency of a note such as "C5"."""
    semitone = "C.D.EF.G.A.B".index(note[0]) + 12 * int(note[1:])
    return 440 * 2 ** ((semitone - 57) / 12)


def envelope(time, length, attack, decay):
    """Rises over `attack` seconds, falls by `decay` time constants, and ends at zero."""
    release = min(1, 5 * (1 - time / length))
    return min(1, time / attack) * math.exp(-decay * time / length) * release


def tone(note, length, timbre=PURE, to=None, attack=0.003, decay=5):
    """One struck note, which glides to the note `to` if there is one."""
    start, end = hertz(note), hertz(to or note)
    samples, phase = [], 0
    for index in range(int(length * RATE)):
        time = index / RATE
        phase += math.tau * start * (end / start) ** min(1, 2 * time / length) / RATE
        samples.append(sum(
            strength * math.sin(ratio * phase) * envelope(time, length, attack, decay * speed)
            for ratio, strength, speed in timbre))
    return samples


def noise(length, start, end, attack=0.002, decay=5):
    """A band of noise whose centre sweeps from `start` to `end` hertz."""
    source = random.Random(start)
    samples, low, band, smooth = [], 0, 0, 0
    for index in range(int(length * RATE)):
        time = index / RATE
        step = 2 * math.sin(math.pi * start * (end / start) ** (time / length) / RATE)
        low += step * band
        band += step * (source.uniform(-1, 1) - low - 0.8 * band)
        smooth += step * (band - smooth)
        samples.append(smooth / math.sqrt(step) * envelope(time, length, attack, decay))
    return samples


def layer(sound, gain=1, at=0):
    """The sound scaled by `gain` and delayed by `at` seconds."""
    return [0] * int(at * RATE) + [gain * sample for sample in sound]


def mix(*sounds):
    samples = [0] * max(map(len, sounds))
    for sound in sounds:
        for index, sample in enumerate(sound):
            samples[index] += sample
    return samples


def melody(notes, step, length, timbre, **shape):
    """Notes struck `step` seconds apart; a step of 0 makes a chord."""
    return mix(*(layer(tone(note, length, timbre, **shape), at=index * step)
                 for index, note in enumerate(notes.split())))


def echo(sound, delay=0.09, gain=0.22):
    return mix(sound, layer(sound, gain, delay), layer(sound, gain * gain, 2 * delay))


def for_pitch(sound, pitch):
    """Speeds a sound up so that it is heard as written when played at `pitch`."""
    def between(position):
        index, fraction = int(position), position % 1
        return sound[index] * (1 - fraction) + sound[index + 1] * fraction
    return [between(index / pitch) for index in range(int((len(sound) - 2) * pitch))]


def levelled(sound, decibels):
    """Scales a sound so that its loudest 50 ms have the given level, short of clipping."""
    window = RATE // 20
    energy = max(sum(sample * sample for sample in sound[start:start + window])
                 for start in range(0, len(sound), window // 4))
    gain = 10 ** (decibels / 20) / math.sqrt(energy / window)
    return layer(sound, min(gain, PEAK_LIMIT / max(map(abs, sound))))


def recipes():
    """Each sound's name, loudness and samples."""
    twinkle = melody("C6 E6 G6 A6 C7", 0.055, 0.35, BELL)
    return {
        "click": (NORMAL, tone("C5", 0.08, MARIMBA, to="G5")),
        "toggle": (NORMAL, melody("G4 D5", 0.055, 0.09, WOOD)),
        "whoosh": (RAPID, noise(0.34, 350, 2400, attack=0.16, decay=2.5)),
        "win": (EVENT, echo(mix(
            melody("C5 E5 G5 A5", 0.1, 0.3, MARIMBA),
            layer(melody("C4 G4 E5 C6", 0.012, 0.9, BELL, decay=4), 0.6, 0.42),
            layer(twinkle, 0.22, 0.55)))),
        "lose": (NORMAL, mix(
            melody("E4 D4 C4", 0.19, 0.26, HORN, attack=0.02, decay=2.5),
            layer(tone("A3", 0.7, HORN, attack=0.03, decay=3), at=0.57))),
        "coin": (RAPID, mix(layer(tone("G5", 0.07, BELL), 0.7),
                            layer(tone("C6", 0.2, BELL), at=0.045))),
        "piece_gain": (RAPID, tone("G4", 0.08, to="G5", decay=4)),
        "piece_loss": (RAPID, mix(tone("E4", 0.09, WOOD, to="A3"),
                                  layer(noise(0.04, 1400, 700), 0.5))),
        "pickup": (NORMAL, mix(tone("C5", 0.08, to="E5"),
                               layer(melody("G5 C6", 0.045, 0.18, MARIMBA), at=0.045))),
        "gun_on": (NORMAL, mix(
            melody("C4 G4", 0.07, 0.06, WOOD),
            layer(tone("C4", 0.3, HORN, to="C5", attack=0.05, decay=2), 0.45, 0.12),
            layer(tone("C6", 0.3, BELL), 0.6, 0.28))),
        "shot": (RAPID, for_pitch(mix(tone("C6", 0.14, to="C4", attack=0.005),
                                      layer(noise(0.05, 1200, 500), 0.3)), SHOT_PITCH)),
        "armour_gain": (NORMAL, melody("C5 G5", 0.05, 0.24, METAL)),
        "armour_loss": (NORMAL, mix(melody("D5 G4", 0.05, 0.18, METAL),
                                    layer(noise(0.07, 2200, 900), 0.7))),
        "burst": (EVENT, mix(
            tone("G3", 0.26, to="G2"), layer(noise(0.34, 1800, 300), 1.3),
            layer(melody("A5 E5 G5 C5 D5", 0.045, 0.07, WOOD), 0.22, 0.06))),
        "block_break": (NORMAL, mix(
            tone("C4", 0.13, WOOD, to="C3"), layer(noise(0.17, 1700, 500), 1.3),
            layer(melody("G4 D4 E4", 0.04, 0.06, WOOD), 0.3, 0.04))),
        "bank_open": (EVENT, echo(mix(
            melody("G3 C4", 0.08, 0.12, WOOD), layer(noise(0.1, 2600, 1500), 0.6, 0.08),
            layer(melody("G5 C6 E6", 0.02, 0.7, BELL), 0.55, 0.2),
            layer(melody("G6 E6 A6 G6 C7 A6 C7", 0.06, 0.18, BELL), 0.22, 0.34)))),
        "unit_send": (RAPID, tone("E4", 0.07, to="C5", attack=0.008, decay=4)),
        "unit_land": (RAPID, tone("G4", 0.07, MARIMBA)),
        "unit_gain": (RAPID, tone("C5", 0.08, to="E5", decay=4)),
        "cut": (RAPID, mix(noise(0.13, 1500, 3600, attack=0.025, decay=4),
                           layer(tone("A5", 0.04, WOOD), 0.15, 0.03))),
        "chop": (NORMAL, mix(tone("E4", 0.13, WOOD, to="C4", decay=7),
                             layer(noise(0.05, 1600, 800), 1.1))),
        "mine": (NORMAL, mix(layer(tone("A5", 0.17, METAL, decay=7), 0.7),
                             tone("A3", 0.07, WOOD), noise(0.1, 2100, 900))),
        "convert": (RAPID, melody("E5 G5 A5", 0.04, 0.11, MARIMBA)),
        "unlock": (EVENT, echo(mix(
            tone("C3", 0.18, WOOD, to="C4"),
            layer(melody("G4 C5 E5 G5 C6", 0.055, 0.4, BELL), 0.7, 0.08)))),
        "upgrade": (EVENT, echo(mix(
            layer(tone("C4", 0.3, to="C5", attack=0.03, decay=2), 0.5),
            melody("C5 D5 E5 G5 A5", 0.04, 0.14, MARIMBA),
            layer(melody("C6 G6", 0.02, 0.4, BELL), 0.6, 0.22)))),
        "goal": (NORMAL, echo(melody("G5 E5 C6", 0.085, 0.4, BELL))),
        "fanfare": (EVENT, echo(mix(
            melody("G4 G4 G4", 0.11, 0.1, HORN, attack=0.012, decay=1.5),
            layer(melody("C5 E5", 0.22, 0.22, HORN, attack=0.012, decay=1.5), at=0.33),
            layer(melody("C4 C5 E5 G5", 0, 1.1, HORN, attack=0.02, decay=2.5), 0.55, 0.77),
            layer(tone("C3", 0.4, MARIMBA), 0.7, 0.77),
            layer(twinkle, 0.3, 0.9)))),
    }


def write(path, sound):
    with wave.open(str(path), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(b"".join(struct.pack("<h", round(32767 * sample)) for sample in sound))


def main():
    OUTPUT.mkdir(parents=True, exist_ok=True)
    for name, (loudness, sound) in recipes().items():
        write(OUTPUT / f"{name}.wav", levelled(sound, loudness))


if __name__ == "__main__":
    main()
