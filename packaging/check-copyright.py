#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Ternio team
# SPDX-License-Identifier: MIT

"""Checks that debian/copyright says of every file what the file says of itself:
its SPDX header, or for a file without room for one its entry in .reuse/dep5.
reuse lint checks that every file says something; this, that the package's
copyright file agrees with it. Names each file whose holder or licence differs.

    packaging/check-copyright.py SOURCE_DIR
"""

import fnmatch
import re
import subprocess
import sys

# Debian's names for the licences where SPDX's differ.
DEBIAN_NAME = {"MIT": "Expat"}


def stanzas(path):
    """The paragraphs of a machine-readable copyright file that name files, in
    order, each as (globs, copyright, licence)."""
    result = []
    with open(path, encoding="utf-8") as file:
        text = file.read()
    for paragraph in re.split(r"\n\s*\n", text):
        fields = {}
        key = None
        for line in paragraph.splitlines():
            if line.startswith("#"):
                continue
            if line[:1] in (" ", "\t") and key:
                fields[key] += " " + line.strip()
            elif ":" in line:
                key, value = line.split(":", 1)
                fields[key] = value.strip()
        if "Files" in fields:
            result.append((fields["Files"].split(), fields["Copyright"], fields["License"].split()[0]))
    return result


def governing(entries, path):
    """The entry that speaks for `path`: the last whose pattern matches it."""
    found = None
    for globs, holder, licence in entries:
        if any(fnmatch.fnmatchcase(path, glob) for glob in globs):
            found = (holder, licence)
    return found


def main(source):
    files = subprocess.run(["git", "-C", source, "ls-files"], capture_output=True, text=True,
                           check=True).stdout.split()
    packaged = stanzas(f"{source}/debian/copyright")
    unheaded = stanzas(f"{source}/.reuse/dep5")
    failed = False
    for path in files:
        if path == "LICENSE" or path.startswith(("LICENSES/", ".reuse/")):
            continue
        with open(f"{source}/{path}", "rb") as file:
            head = file.read(2000).decode("utf-8", "replace")
        # REUSE-IgnoreStart: the patterns are no statement about this file.
        holder = re.search(r"SPDX-FileCopyrightText: (.*?)(?: -->)?$", head, re.M)
        licence = re.search(r"SPDX-License-Identifier: (\S+)", head)
        # REUSE-IgnoreEnd
        said = (holder.group(1), licence.group(1)) if holder and licence else governing(unheaded, path)
        if said is None:
            print(f"{path}: says nothing of its copyright (reuse lint names what is missing)")
            failed = True
            continue
        expected = (said[0], DEBIAN_NAME.get(said[1], said[1]))
        stated = governing(packaged, path)
        if stated != expected:
            print(f"{path}: says {expected[0]}, {expected[1]}; debian/copyright says "
                  f"{'nothing' if stated is None else ', '.join(stated)}")
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "."))
