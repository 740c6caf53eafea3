#!/usr/bin/env python3
"""Renders the demo shop's pictures: colour emoji on soft backgrounds.

Usage: render_pictures.py DATA_FILE EMOJI_FONT RSVG_CONVERT OUTPUT_FOLDER
"""
import base64
import colorsys
import json
import struct
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

WIDTH, HEIGHT = 600, 450
HEAD_SIZE = 240
RENDERERS = 3


class EmojiFont:
    """Takes the PNG pictures out of a bitmap font, because librsvg draws such a font in black only."""

    def __init__(self, path):
        self.bytes = Path(path).read_bytes()
        records = (self.read("4sIII", 12 + 16 * i) for i in range(self.read("H", 4)[0]))
        self.tables = {tag.decode(): offset for tag, _, offset, _ in records}

    def read(self, layout, offset):
        return struct.unpack_from(">" + layout, self.bytes, offset)

    def glyph(self, character):
        cmap = self.tables["cmap"]
        subtables = (cmap + self.read("HHI", cmap + 4 + 8 * i)[2] for i in range(self.read("H", cmap + 2)[0]))
        groups = next(table for table in subtables if self.read("H", table)[0] == 12)
        for i in range(self.read("I", groups + 12)[0]):
            first, last, glyph = self.read("III", groups + 16 + 12 * i)
            if first <= ord(character) <= last:
                return glyph + ord(character) - first
        raise LookupError(f"the font has no {character}")

    def png(self, character):
        glyph, locations = self.glyph(character), self.tables["CBLC"]
        offset, _, count = self.read("III", locations + 8)
        ranges = locations + offset
        for i in range(count):
            first, last, index = self.read("HHI", ranges + 8 * i)
            index_format, image_format, images = self.read("HHI", ranges + index)
            if first <= glyph <= last and (index_format, image_format) == (1, 17):
                image = self.tables["CBDT"] + images + self.read("I", ranges + index + 8 + 4 * (glyph - first))[0]
                size = self.read("5xI", image)[0]
                return self.bytes[image + 9 : image + 9 + size]
        raise LookupError(f"the font has no picture of {character}")

    def image(self, character, x, y, size, turn=0):
        data = base64.b64encode(self.png(character)).decode()
        return (
            f'<image x="{-size / 2}" y="{-size / 2}" width="{size}" height="{size}" '
            f'transform="translate({x} {y}) rotate({turn})" href="data:image/png;base64,{data}"/>'
        )


def tint(hue, lightness, saturation=0.72):
    return "#%02x%02x%02x" % tuple(round(255 * c) for c in colorsys.hls_to_rgb(hue / 360, lightness, saturation))


def svg(width, height, colour, content):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">'
        f'<rect width="100%" height="100%" fill="{colour}"/>{content}</svg>'
    )


def circle(x, y, radius, colour):
    return f'<circle cx="{x}" cy="{y}" r="{radius}" fill="{colour}"/>'


def backdrop(hue, content):
    corners = circle(20, 440, 150, tint(hue, 0.86)) + circle(590, 10, 120, tint(hue, 0.86))
    return svg(WIDTH, HEIGHT, tint(hue, 0.9), corners + content)


def product_picture(font, product):
    hue, emoji = product["hue"], product["emoji"]
    plate = circle(300, 233, 186, tint(hue, 0.83, 0.55)) + circle(300, 225, 186, "#fff")
    plate += circle(300, 225, 158, tint(hue, 0.975))
    # The opposite corner stays free for the tag that a list lays over it.
    garnish = font.image(emoji, 62, 380, 76, -18)
    return backdrop(hue, plate + garnish + font.image(emoji, 300, 225, 244))


def group_picture(font, group):
    """Five emoji, the first in front."""
    places = [(300, 250, 220, 0), (140, 290, 140, -12), (462, 290, 140, 12), (178, 118, 112, -10), (425, 115, 112, 10)]
    images = [font.image(emoji, *place) for emoji, place in zip(group["emoji"], places)]
    return backdrop(group["hue"], circle(300, 230, 190, tint(group["hue"], 0.97)) + "".join(reversed(images)))


def head_picture(font, head):
    centre = HEAD_SIZE / 2
    return svg(HEAD_SIZE, HEAD_SIZE, tint(head["hue"], 0.86), font.image(head["emoji"], centre, centre, 168))


def main(data_file, font_file, rsvg_convert, output_folder):
    data, font = json.loads(Path(data_file).read_text(encoding="utf-8")), EmojiFont(font_file)
    pictures = {product["id"]: product_picture(font, product) for product in data["products"]}
    pictures |= {promotion["picture"]: group_picture(font, promotion) for promotion in data["promotions"]}
    pictures["about"] = group_picture(font, data["pictures"]["about"])
    pictures["head"] = head_picture(font, data["pictures"]["head"])

    def render(name):
        target = Path(output_folder, name + ".png")
        subprocess.run([rsvg_convert, "-o", target], input=pictures[name].encode(), check=True)

    Path(output_folder).mkdir(parents=True, exist_ok=True)
    with ThreadPoolExecutor(RENDERERS) as pool:
        list(pool.map(render, pictures))


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
