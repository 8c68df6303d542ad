#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Every reason the photo reader writes (photo/, ReadPhotoCommand.cpp), in Russian, is in the
window's table of them (ui/PhotoReaderWording.cpp), which words them in the window's language:
a reason added to the reader and not to the table would reach an English window in Russian.

    photo-reasons-worded.py SOURCE_DIR
"""

import pathlib
import re
import sys

LITERALS = re.compile(r'"((?:[^"\\]|\\.)*)"(?:\s*"((?:[^"\\]|\\.)*)")*')
CYRILLIC = re.compile("[\u0400-\u04FF]")


def literals(path):
    """The string literals of a C++ file that hold Cyrillic letters, adjacent ones joined."""
    code = "\n".join(line for line in path.read_text(encoding="utf-8").splitlines()
                     if not line.lstrip().startswith("//"))
    found = []
    for match in LITERALS.finditer(code):
        text = "".join(re.findall(r'"((?:[^"\\]|\\.)*)"', match.group(0)))
        if CYRILLIC.search(text):
            found.append(text)
    return found


def as_reason(text):
    """A reader's message as the window receives it: without the program's and the file's
    names in front or the line's end, printf's %s numbered as the table numbers its places."""
    text = text.removesuffix("\\n").removeprefix("rezistika: ").removeprefix("%1: ")
    number = 0

    def numbered(_):
        nonlocal number
        number += 1
        return f"%{number}"

    return re.sub("%s", numbered, text)


def main():
    root = pathlib.Path(sys.argv[1])
    table = set(literals(root / "ui" / "PhotoReaderWording.cpp"))
    sources = sorted((root / "photo").glob("*.cpp")) + [root / "ReadPhotoCommand.cpp"]
    missing = [(path.relative_to(root), as_reason(text))
               for path in sources for text in literals(path) if as_reason(text) not in table]
    for path, reason in missing:
        print(f"{path}: «{reason}» is not in ui/PhotoReaderWording.cpp")
    if not missing:
        print(f"every reason of the photo reader is worded ({len(table)} in the table)")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
