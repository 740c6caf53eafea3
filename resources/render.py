#!/usr/bin/env python3
"""Renders the pictures listed in pictures.txt, which also explains the table and the drawings."""

import argparse
import shlex
import struct
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path
from string import Template
from xml.etree import ElementTree

HERE = Path(__file__).parent
QR_SIDE = 256  # The most pixels that the code itself may take; qr-code.svg adds the quiet zone.


@dataclass
class Picture:
    file: str
    width: int
    height: int
    drawing: str
    parameters: dict


def read_table(path):
    """Returns the table's pictures, each with the theme and its drawing's defaults filled in."""
    theme, pictures = {}, []

    def parse(words):
        pairs = (word.split("=", 1) for word in words)
        return {name: Template(value).substitute(theme) for name, value in pairs}

    for line in path.read_text(encoding="utf-8").splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        head, *words = shlex.split(line)
        if head == "theme":
            theme.update(parse(words))
        elif head.startswith("["):
            drawing, defaults = head.strip("[]"), parse(words)
        else:
            width, height = map(int, words[0].split("x"))
            pictures.append(Picture(head, width, height, drawing, theme | defaults | parse(words[1:])))
    return pictures


def qr_path(qrencode, text):
    """The QR code as path data around the origin, on whole pixels so that it stays sharp."""
    command = [qrencode, "--type=ASCII", "--margin=0", "--level=M", "--output=-", "--", text]
    rows = [row[::2] for row in subprocess.check_output(command, text=True).splitlines()]
    step = QR_SIDE // len(rows)
    start = -step * len(rows) // 2
    return "".join(f"M{start + x * step} {start + y * step}h{step}v{step}h-{step}z"
                   for y, row in enumerate(rows) for x, module in enumerate(row) if module == "#")


def compose(picture, shared):
    """The picture's drawing at its size, with its parameters and the shared parts put in."""
    def load(path):
        text = Template(path.read_text(encoding="utf-8")).substitute(shared | picture.parameters)
        return ElementTree.fromstring(text)

    svg = load(HERE / "drawings" / f"{picture.drawing}.svg")
    svg.attrib.update({"width": str(picture.width), "height": str(picture.height),
                       "font-family": picture.parameters["font"], "fill": "none",
                       "stroke-width": "3", "stroke-linecap": "round", "stroke-linejoin": "round"})
    for part in sorted((HERE / "parts").glob("*.svg")):
        svg.extend(load(part))

    # The renderer would draw nothing for a misspelt part, without a word.
    known = {f"#{element.get('id')}" for element in svg.iter()}
    if unknown := {element.get("href") for element in svg.iter()} - known - {None}:
        sys.exit(f"{picture.file}: no part named {', '.join(unknown)}")
    return ElementTree.tostring(svg, encoding="utf-8")


def render(picture, shared, options):
    try:
        png = subprocess.check_output([options.rsvg_convert], input=compose(picture, shared))
    except KeyError as name:
        sys.exit(f"{picture.file}: {picture.drawing}.svg needs the parameter {name}")
    size = struct.unpack(">II", png[16:24])
    if size != (picture.width, picture.height):
        sys.exit(f"{picture.file}: came out at {size}, but the pages take their layout from its size")
    target = options.output / picture.file
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_bytes(png)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("output", type=Path, help="the resource folder to fill")
    parser.add_argument("--share-url", required=True, help="the text of the QR code")
    parser.add_argument("--rsvg-convert", default="rsvg-convert")
    parser.add_argument("--qrencode", default="qrencode")
    options = parser.parse_args()

    shared = {"shareQrCode": qr_path(options.qrencode, options.share_url)}
    with ThreadPoolExecutor() as pool:
        list(pool.map(lambda picture: render(picture, shared, options), read_table(HERE / "pictures.txt")))


if __name__ == "__main__":
    main()
