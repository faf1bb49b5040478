#!/usr/bin/python3
"""Writes the fonts the game's texts are set in, and fails when a text has a character its font cannot draw.

The languages of the shared faces (Latin, Greek, Cyrillic) use them whole, or cut to printable ASCII,
Latin-1 (names typed in) and every character of those languages' texts with --cut-shared. A language whose
entry in languages.json names a font gets that face of the collection, cut to exactly the characters of
its texts plus printable ASCII (digits and signs), as <out>/<code>/Regular.otf and Bold.otf."""

import argparse
import json
import re
import shutil
import sys
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

PLACEHOLDER = re.compile(r"\{[A-Za-z]+\}")
ASCII = set(range(0x20, 0x7F))
LATIN_1 = set(range(0xA0, 0x100))
STYLES = ("Regular", "Bold")


class Refused(Exception):
    pass


def texts_of(folder, code):
    with open(folder / f"{code}.json", encoding="utf-8") as file:
        return json.load(file)


def characters(texts):
    """Every character a language's texts draw, by the first key that draws it."""
    found = {}
    for key, text in texts.items():
        for char in PLACEHOLDER.sub("", text):
            if char != "\n":
                found.setdefault(ord(char), key)
    return found


def check_coverage(code, wanted, font, font_name):
    cmap = font.getBestCmap()
    for codepoint, key in sorted(wanted.items(), key=lambda item: item[1]):
        if codepoint not in cmap:
            raise Refused(f"{code}.json: {key}: the character {chr(codepoint)!r} (U+{codepoint:04X}) has no glyph in {font_name}")


def face_number(collection, family):
    for number, font in enumerate(TTCollection(collection).fonts):
        if font["name"].getDebugName(1) == family:
            return number
    raise Refused(f"{collection}: has no face named {family}")


def cut(font, unicodes, out):
    options = subset.Options()
    options.legacy_kern = True
    options.hinting = False
    options.name_languages = ["*"]
    options.drop_tables += ["FFTM"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=unicodes)
    subsetter.subset(font)
    out.parent.mkdir(parents=True, exist_ok=True)
    font.save(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--texts", type=Path, required=True, help="the folder of the language files")
    parser.add_argument("--out", type=Path, required=True, help="the fonts folder of the game's data")
    parser.add_argument("--shared", type=Path, nargs=2, required=True, metavar=("REGULAR", "BOLD"))
    parser.add_argument("--collection", type=Path, nargs=2, required=True, metavar=("REGULAR", "BOLD"))
    parser.add_argument("--cut-shared", action="store_true", help="cut the shared faces too (the web page)")
    arguments = parser.parse_args()
    try:
        with open(arguments.texts / "languages.json", encoding="utf-8") as file:
            languages = json.load(file)
        shared_characters = {}
        for language in languages:
            code = language["code"]
            wanted = characters(texts_of(arguments.texts, code))
            family = language.get("font")
            if not family:
                for style, path in zip(STYLES, arguments.shared):
                    check_coverage(code, wanted, TTFont(path), path.name)
                shared_characters.update(wanted)
                continue
            for style, path in zip(STYLES, arguments.collection):
                font = TTFont(path, fontNumber=face_number(path, family))
                check_coverage(code, wanted, font, f"{family} {style}")
                cut(font, set(wanted) | ASCII, arguments.out / code / f"{style}.otf")
        for path in arguments.shared:
            out = arguments.out / path.name
            if arguments.cut_shared:
                cut(TTFont(path), set(shared_characters) | ASCII | LATIN_1, out)
            else:
                out.parent.mkdir(parents=True, exist_ok=True)
                shutil.copyfile(path, out)
    except Refused as fault:
        print(f"error: {fault}", file=sys.stderr)
        return 1
    except (OSError, KeyError, TypeError, json.JSONDecodeError) as fault:
        print(f"error: the fonts cannot be made: {fault}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
