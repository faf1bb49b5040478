#!/usr/bin/python3
"""Refuses the game's language files when one is broken: every file has English's keys and no others, each
text is a well-formed pattern with English's placeholders, and no text is far longer than English's."""

import argparse
import json
import re
import sys
from pathlib import Path

PLACEHOLDER = re.compile(r"\{([A-Za-z]+)\}")
# A translation may run longer than English, but one this much wider shrinks to unreadable in English's box.
MAX_LENGTH_RATIO = 3.0
MAX_LENGTH_SLACK = 12


class Refused(Exception):
    pass


def refuse_duplicates(pairs):
    keys = [k for k, _ in pairs]
    for key in keys:
        if keys.count(key) > 1:
            raise Refused(f"{key}: is given twice")
    return dict(pairs)


def placeholders(text):
    names = set(PLACEHOLDER.findall(text))
    if "{" in PLACEHOLDER.sub("", text) or "}" in PLACEHOLDER.sub("", text):
        raise ValueError("a brace opens or closes no placeholder (a placeholder is a name of letters in braces, as {level})")
    return names


def read_texts(path):
    try:
        document = json.loads(path.read_text(encoding="utf-8"), object_pairs_hook=refuse_duplicates)
    except Refused as fault:
        raise Refused(f"{path}: {fault}")
    except (OSError, UnicodeDecodeError, json.JSONDecodeError) as fault:
        raise Refused(f"{path}: is not a JSON file in UTF-8 ({fault})")
    if not isinstance(document, dict):
        raise Refused(f"{path}: is not a JSON object of keys and texts")
    for key, text in document.items():
        if not key:
            raise Refused(f"{path}: a key is empty")
        if not isinstance(text, str) or not text:
            raise Refused(f"{path}: {key}: is not a text, or is empty")
        try:
            placeholders(text)
        except ValueError as fault:
            raise Refused(f"{path}: {key}: {fault}")
    return document


def read_languages(folder):
    path = folder / "languages.json"
    try:
        languages = json.loads(path.read_text(encoding="utf-8"))
    except (OSError, json.JSONDecodeError) as fault:
        raise Refused(f"{path}: cannot be read ({fault})")
    def good(entry):
        return isinstance(entry, dict) and set(entry) <= {"code", "font"} and \
            isinstance(entry.get("code"), str) and re.fullmatch(r"[a-z]{2,3}(-[A-Za-z0-9]{2,8})*", entry["code"]) and \
            isinstance(entry.get("font", ""), str)
    if not isinstance(languages, list) or not languages or not all(good(entry) for entry in languages) or \
            languages[0]["code"] != "en":
        raise Refused(f"{path}: is not a list of languages, each {{\"code\": ..., \"font\": ...}} with en first")
    languages = [entry["code"] for entry in languages]
    for code in languages:
        if not (folder / f"{code}.json").exists():
            raise Refused(f"{path}: {code}: has no file {code}.json")
    for file in folder.glob("*.json"):
        if file.name != "languages.json" and file.stem not in languages:
            raise Refused(f"{file}: is not listed in {path}")
    return languages


def check_against_english(path, texts, english):
    for key in english:
        if key not in texts:
            raise Refused(f"{path}: {key}: is missing (English has it)")
    for key, text in texts.items():
        if key not in english:
            raise Refused(f"{path}: {key}: is not a key of English")
        if placeholders(text) != placeholders(english[key]):
            wanted = ", ".join(sorted("{" + p + "}" for p in placeholders(english[key]))) or "none"
            raise Refused(f"{path}: {key}: has the wrong placeholders (English has {wanted})")
        if len(text) > MAX_LENGTH_RATIO * len(english[key]) + MAX_LENGTH_SLACK:
            raise Refused(f"{path}: {key}: is too long for its box (English's text has {len(english[key])} characters)")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=Path, help="the folder of the language files")
    parser.add_argument("--stamp", type=Path, help="a file to touch when every file passes")
    arguments = parser.parse_args()
    try:
        languages = read_languages(arguments.folder)
        english = read_texts(arguments.folder / "en.json")
        for code in languages[1:]:
            path = arguments.folder / f"{code}.json"
            check_against_english(path, read_texts(path), english)
    except Refused as fault:
        print(f"error: {fault}", file=sys.stderr)
        return 1
    if arguments.stamp:
        arguments.stamp.write_text("checked\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
