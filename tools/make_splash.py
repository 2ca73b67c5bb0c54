#!/usr/bin/python3
"""Renders content/videos/splash.ogv: cubes fly together into a figure and the logo pops in.

Needs the Debian packages python3-cairo, librsvg2-bin and ffmpeg. The lettering comes from the
named groups of content/sprites/ui/logo.svg. The game crops the video to fill the screen, so
everything that matters stays within the central 70% of the picture.
"""

import io
import math
import random
import subprocess
from dataclasses import dataclass
from pathlib import Path
from xml.etree import ElementTree

import cairo

CONTENT = Path(__file__).resolve().parent.parent / "content"
LOGO = CONTENT / "sprites" / "ui" / "logo.svg"
OUTPUT = CONTENT / "videos" / "splash.ogv"
WIDTH, HEIGHT, FRAME_RATE, FRAMES = 720, 1280, 30, 60
QUALITY = 5  # Theora's scale, 0 to 10.

INK, SHADE, WHITE, BLUSH = "2b2350", "8a2a70", "ffffff", "ff7d8f"
SKY = [(0, "2f8cf5"), (0.55, "6fd6ff"), (1, "d4f7ff")]
COLOURS = {"y": "ffd53d", "o": "ff9a33", "r": "ff5c6c", "p": "ff70b8",
           "v": "a970fa", "b": "4f8dfb", "g": "6fe04f"}
FIGURE = """\
...yyyyy...
..yyyyyyy..
..yyyyyyy..
..yyyyyyy..
...yyyyy..o
....ooo...o
.rrrrrrrrrr
.p.ppppp...
.v.vvvvv...
...bb.bb...
..bbb.bbb.."""
FACE_CELL = (5, 2.1)  # Column and row of the middle of the face.
FIGURE_CENTRE = (360, 530)
FIGURE_TURN = (0.22, 0.3, -0.1)  # Radians about x, y and z.
CUBE_SIZE = 35
# Cubes that stay afloat round the figure: x, y, size and colour.
LOOSE_CUBES = [(170, 335, 36, "g"), (545, 310, 30, "p"), (145, 560, 32, "y"), (555, 630, 38, "g"),
               (590, 730, 22, "o"), (330, 215, 24, "o"), (60, 440, 26, "v"), (660, 430, 22, "y"),
               (220, 1030, 34, "p"), (500, 1060, 28, "y")]
SPARKLES = [(240, 285, 15), (450, 265, 18), (215, 730, 14), (565, 410, 12), (370, 1010, 16)]
CLOUDS = [(60, 130, 0.8), (680, 90, 0.6), (70, 1230, 1.9), (660, 1235, 1.7), (370, 1300, 1.9)]
LOGO_CENTRE, LOGO_WIDTH = (360, 820), 524
LETTER_COUNT = 9

# Seconds.
FLIGHT_TIME, FACE_START, LETTERS_START, LETTER_STEP, POP_TIME = 0.55, 1.0, 0.85, 0.06, 0.35


def rgb(colour):
    return tuple(channel / 255 for channel in bytes.fromhex(colour))


def blend(start, end, amount):
    return tuple(a + (b - a) * amount for a, b in zip(start, end))


def progress(time, start, duration):
    return min(1, max(0, (time - start) / duration))


def ease_out(amount):
    return 1 - (1 - amount) ** 3


def overshoot(amount):
    return 1 + 3.2 * (amount - 1) ** 3 + 2.2 * (amount - 1) ** 2


def pop(time, start):
    """A scale that springs from nearly nothing to 1; Cairo refuses a scale of 0."""
    return max(1e-3, overshoot(progress(time, start, POP_TIME)))


def turned(point, angles):
    """Turns a point about y, x and z. X is right, y is down and z is towards the viewer."""
    def spin(a, b, angle):
        return a * math.cos(angle) - b * math.sin(angle), a * math.sin(angle) + b * math.cos(angle)
    x, y, z = point
    x, z = spin(x, z, angles[1])
    z, y = spin(z, y, angles[0])
    x, y = spin(x, y, angles[2])
    return x, y, z


@dataclass
class Cube:
    """A cube that tumbles in from beyond the picture's edge and comes to rest at `home`."""

    home: tuple
    size: float
    colour: str
    rest_turn: tuple
    origin: tuple
    first_turn: tuple
    start: float

    def flown(self, time):
        return ease_out(progress(time, self.start, FLIGHT_TIME))

    def position(self, time):
        return blend(self.origin, self.home, self.flown(time))

    def faces(self, time):
        """The normal and screen corners of each face that can be seen."""
        x, y, _ = self.position(time)
        angles = blend(self.first_turn, self.rest_turn, self.flown(time))
        half = self.size * (1 - 0.5 * self.flown(time))
        for axis in range(3):
            for side in (-1, 1):
                def on_face(u, v):
                    point = (side, u, v)
                    return turned(point[axis:] + point[:axis], angles)
                if on_face(0, 0)[2] > 0:
                    corners = [on_face(*corner) for corner in ((-1, -1), (1, -1), (1, 1), (-1, 1))]
                    yield on_face(0, 0), [(x + half * u, y + half * v) for u, v, _ in corners]


def figure_point(column, row, depth=0):
    rows = FIGURE.splitlines()
    cell = (column - (len(rows[0]) - 1) / 2, row - (len(rows) - 1) / 2, depth)
    x, y, z = (CUBE_SIZE * value for value in turned(cell, FIGURE_TURN))
    return FIGURE_CENTRE[0] + x, FIGURE_CENTRE[1] + y, z


def make_cubes():
    source = random.Random(4)

    def any_turn(limit):
        return tuple(source.uniform(-limit, limit) for _ in range(3))

    def cube(home, size, colour, rest_turn, start):
        bearing = source.uniform(0, math.tau)
        origin = (WIDTH / 2 + 680 * math.cos(bearing), HEIGHT / 2 + 1050 * math.sin(bearing), 900)
        return Cube(home, size, COLOURS[colour], rest_turn, origin, any_turn(5), start)

    cubes = [cube(figure_point(column, row), CUBE_SIZE, colour, FIGURE_TURN,
                  0.44 - 0.052 * row + source.uniform(-0.05, 0.05))
             for row, line in enumerate(FIGURE.splitlines())
             for column, colour in enumerate(line) if colour != "."]
    return cubes + [cube((x, y, 200), size, colour, blend((0.6, 0.7, 0), any_turn(2), 0.2),
                         source.uniform(0.3, 0.9)) for x, y, size, colour in LOOSE_CUBES]


def logo_group(name):
    """One group of the logo, drawn in its place on an otherwise empty picture."""
    root = ElementTree.parse(LOGO).getroot()
    groups = root[-1]
    groups[:] = [group for group in groups if group.get("id") == name]
    png = subprocess.run(["rsvg-convert", f"--width={LOGO_WIDTH}"], check=True,
                         input=ElementTree.tostring(root), stdout=subprocess.PIPE).stdout
    return cairo.ImageSurface.create_from_png(io.BytesIO(png))


def polygon(canvas, corners):
    for corner in corners:
        canvas.line_to(*corner)
    canvas.close_path()


def disc(canvas, x, y, radius, colour):
    canvas.set_source_rgb(*rgb(colour))
    canvas.arc(x, y, radius, 0, math.tau)
    canvas.fill()


def draw_sky(canvas):
    sky = cairo.LinearGradient(0, 0, 0, HEIGHT)
    for offset, colour in SKY:
        sky.add_color_stop_rgb(offset, *rgb(colour))
    canvas.set_source(sky)
    canvas.paint()

    x, y = FIGURE_CENTRE
    light = cairo.RadialGradient(x, y, 0, x, y, 700)
    light.add_color_stop_rgba(0, 1, 1, 1, 0.5)
    light.add_color_stop_rgba(1, 1, 1, 1, 0)
    canvas.set_source(light)
    for degrees in range(0, 360, 30):
        canvas.move_to(x, y)
        canvas.arc(x, y, HEIGHT, math.radians(degrees - 7.5), math.radians(degrees + 7.5))
    canvas.fill()

    for x, y, scale in CLOUDS:
        for colour, drop in (("d9f1ff", 0), (WHITE, -9)):
            for across, down, radius in ((-95, 18, 38), (-45, 0, 55), (20, -14, 68), (85, 16, 42)):
                disc(canvas, x + scale * across, y + scale * (down + drop), scale * radius, colour)


def draw_cubes(canvas, cubes, time):
    """Outlines go down first, so that cubes which touch share one silhouette."""
    cubes = sorted(cubes, key=lambda cube: cube.position(time)[2])
    faces = [(rgb(cube.colour), *face) for cube in cubes for face in cube.faces(time)]
    canvas.set_source_rgb(*rgb(INK))
    canvas.set_line_width(13)
    for _, _, corners in faces:
        polygon(canvas, corners)
        canvas.stroke()

    canvas.set_line_width(2)
    for colour, normal, corners in faces:
        light = -0.3 * normal[0] - 0.42 * normal[1] - 0.1 * (1 - normal[2])
        colour = blend(colour, rgb(WHITE if light > 0 else SHADE), abs(light))
        polygon(canvas, corners)
        canvas.set_source_rgb(*colour)
        canvas.fill_preserve()
        canvas.set_source_rgb(*blend(colour, rgb(SHADE), 0.3))
        canvas.stroke()
        bevel = [blend(corner, opposite, 0.16)
                 for corner, opposite in zip(corners, corners[2:] + corners[:2])]
        polygon(canvas, bevel)
        canvas.set_source_rgb(*blend(colour, rgb(WHITE), 0.16))
        canvas.fill()


def draw_face(canvas, time):
    canvas.save()
    canvas.translate(*figure_point(*FACE_CELL, depth=0.5)[:2])
    across, down = turned((1, 0, 0), FIGURE_TURN), turned((0, 1, 0), FIGURE_TURN)
    canvas.transform(cairo.Matrix(*across[:2], *down[:2]))
    canvas.scale(pop(time, FACE_START), pop(time, FACE_START))
    for side in (-1, 1):
        disc(canvas, 64 * side, 22, 14, BLUSH)
        disc(canvas, 40 * side, -16, 20, INK)
        disc(canvas, 40 * side - 6, -23, 7, WHITE)
    canvas.arc(0, 16, 29, 0, math.pi)
    canvas.close_path()
    canvas.set_source_rgb(*rgb(INK))
    canvas.set_line_width(8)
    canvas.stroke_preserve()
    canvas.fill_preserve()
    canvas.clip()
    disc(canvas, 0, 48, 18, BLUSH)
    canvas.restore()


def draw_logo(canvas, halo, letters, time):
    left, top = LOGO_CENTRE[0] - LOGO_WIDTH // 2, LOGO_CENTRE[1] - halo.get_height() // 2
    canvas.set_source_surface(halo, left, top)
    canvas.paint_with_alpha(progress(time, LETTERS_START + LETTER_COUNT * LETTER_STEP + 0.2, 0.2))
    for place, picture in letters:
        x, y = LOGO_WIDTH * (place + 0.5) / LETTER_COUNT, 0.7 * picture.get_height()
        scale = pop(time, LETTERS_START + place * LETTER_STEP)
        canvas.save()
        canvas.translate(left + x, top + y)
        canvas.scale(scale, scale)
        canvas.set_source_surface(picture, -x, -y)
        canvas.paint()
        canvas.restore()


def draw_sparkles(canvas, time):
    canvas.set_source_rgb(*rgb(WHITE))
    for index, (x, y, radius) in enumerate(SPARKLES):
        radius *= pop(time, FACE_START + 0.12 * index)
        canvas.move_to(x, y - radius)
        for across, down in ((1, 0), (0, 1), (-1, 0), (0, -1)):
            canvas.curve_to(x, y, x, y, x + 1.3 * radius * across, y + 1.3 * radius * down)
        canvas.fill()


def frames():
    cubes, halo = make_cubes(), logo_group("halo")
    letters = [(place, logo_group(f"letter{place + 1}")) for place in range(LETTER_COUNT)]
    letters.append((1, logo_group("dot")))
    for frame in range(FRAMES):
        time = frame / FRAME_RATE
        picture = cairo.ImageSurface(cairo.FORMAT_RGB24, WIDTH, HEIGHT)
        canvas = cairo.Context(picture)
        canvas.set_line_join(cairo.LINE_JOIN_ROUND)
        draw_sky(canvas)
        draw_cubes(canvas, cubes, time)
        draw_face(canvas, time)
        draw_logo(canvas, halo, letters, time)
        draw_sparkles(canvas, time)
        picture.flush()
        yield bytes(picture.get_data())


def main():
    OUTPUT.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(
        ["ffmpeg", "-loglevel", "error", "-y", "-f", "rawvideo", "-pixel_format", "bgr0",
         "-video_size", f"{WIDTH}x{HEIGHT}", "-framerate", str(FRAME_RATE), "-i", "-",
         "-c:v", "libtheora", "-q:v", str(QUALITY), "-g", str(FRAMES), "-pix_fmt", "yuv420p",
         "-fflags", "+bitexact", str(OUTPUT)],
        input=b"".join(frames()), check=True)


if __name__ == "__main__":
    main()
