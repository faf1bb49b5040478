#!/usr/bin/env python3
"""Writes the web site from the linked game: the code and data under names that carry their content hash
(so a browser or the service worker never mixes two versions), the page with the list of those files and
their sizes, the service worker with its version and what it keeps, and FILE.br and FILE.gz beside each
file that gains from them."""

import argparse
import gzip
import hashlib
import json
import os
import shutil
import subprocess
import sys

# The page loads these itself, following their bytes on its loading screen.
ENGINE_FILES = {'code': 'voxelsort.js', 'wasm': 'voxelsort.wasm', 'data': 'voxelsort.data'}
COMPRESSED_KINDS = ('.html', '.js', '.wasm', '.data', '.json', '.webmanifest', '.ttf', '.otf', '.svg', '.txt')
# A compressed copy must save at least this share of the file to be worth a second name.
WORTHWHILE = 0.9


def content_hash(path):
    with open(path, 'rb') as stream:
        return hashlib.sha256(stream.read()).hexdigest()[:12]


def hashed_name(name, digest):
    stem, ext = os.path.splitext(name)
    return f'{stem}.{digest}{ext}'


def copy_hashed(source, site, folder):
    """Copies the file into site/folder under its hashed name; returns its site path and entry."""
    digest = content_hash(source)
    relative = os.path.join(folder, hashed_name(os.path.basename(source), digest)) if folder else \
        hashed_name(os.path.basename(source), digest)
    target = os.path.join(site, relative)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    shutil.copyfile(source, target)
    return relative, {'url': relative, 'size': os.path.getsize(source)}


def fill(template, values, target):
    with open(template, encoding='utf-8') as stream:
        text = stream.read()
    for key, value in values.items():
        text = text.replace(f'@{key}@', value)
    with open(target, 'w', encoding='utf-8') as stream:
        stream.write(text)


def compress(site, brotli):
    for folder, _, names in os.walk(site):
        for name in names:
            path = os.path.join(folder, name)
            if not name.endswith(COMPRESSED_KINDS):
                continue
            with open(path, 'rb') as stream:
                raw = stream.read()
            packed = gzip.compress(raw, compresslevel=9, mtime=0)
            if len(packed) < WORTHWHILE * len(raw):
                with open(path + '.gz', 'wb') as stream:
                    stream.write(packed)
            subprocess.run([brotli, '--quality=11', '--force', '--output=' + path + '.br', path], check=True)
            if os.path.getsize(path + '.br') >= WORTHWHILE * len(raw):
                os.remove(path + '.br')


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--engine', required=True, help='folder with voxelsort.js, .wasm and .data')
    parser.add_argument('--pages', required=True, help='folder with index.html.in, sw.js.in and the manifest')
    parser.add_argument('--icons', nargs='*', default=[])
    parser.add_argument('--assets', required=True, help='the game data folder the late files come from')
    parser.add_argument('--late', nargs='*', default=[], help='data files fetched on demand, relative to --assets')
    parser.add_argument('--brotli', required=True)
    parser.add_argument('--site', required=True)
    options = parser.parse_args()

    if os.path.isdir(options.site):
        shutil.rmtree(options.site)
    os.makedirs(options.site)
    kept = []
    files = {}
    for key, name in ENGINE_FILES.items():
        relative, files[key] = copy_hashed(os.path.join(options.engine, name), options.site, '')
        kept.append(relative)
    late = {}
    for path in options.late:
        relative, late[path] = copy_hashed(os.path.join(options.assets, path), options.site,
                                           os.path.join('data', os.path.dirname(path)))
    files['late'] = late
    for icon in options.icons:
        os.makedirs(os.path.join(options.site, 'icons'), exist_ok=True)
        shutil.copyfile(icon, os.path.join(options.site, 'icons', os.path.basename(icon)))
        kept.append('icons/' + os.path.basename(icon))
    shutil.copyfile(os.path.join(options.pages, 'manifest.webmanifest'),
                    os.path.join(options.site, 'manifest.webmanifest'))
    kept.append('manifest.webmanifest')

    fill(os.path.join(options.pages, 'index.html.in'), {'SITE_FILES': json.dumps(files, sort_keys=True)},
         os.path.join(options.site, 'index.html'))
    kept = ['./', 'index.html'] + sorted(kept)
    # One version for everything the worker keeps: any change to any of them is a new version.
    whole = hashlib.sha256()
    for relative in kept[1:]:
        with open(os.path.join(options.site, relative), 'rb') as stream:
            whole.update(relative.encode() + b'\0' + stream.read())
    version = whole.hexdigest()[:12]
    fill(os.path.join(options.pages, 'sw.js.in'),
         {'SITE_VERSION': version, 'SITE_KEPT': json.dumps(kept)}, os.path.join(options.site, 'sw.js'))
    compress(options.site, options.brotli)
    return 0


if __name__ == '__main__':
    sys.exit(main())
