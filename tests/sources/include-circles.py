#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""include-circles.py ROOT: fails when a header of the project under ROOT includes, directly or
through other headers, a header that includes it back, and prints each such circle.

Quoted includes are looked up beside the including file, then from ROOT, as the build's
include path does; the rest (system headers, generated ones) cannot close a circle here.
Build trees (a folder holding CMakeCache.txt) and hidden folders are not read."""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)


def project_headers(root):
    for folder, subfolders, files in os.walk(root):
        if 'CMakeCache.txt' in files:
            subfolders.clear()
            continue
        subfolders[:] = sorted(name for name in subfolders if not name.startswith('.'))
        yield from (os.path.join(folder, name) for name in sorted(files) if name.endswith('.h'))


def included_headers(root, header):
    with open(header, encoding='utf-8') as text:
        names = INCLUDE.findall(text.read())
    for name in names:
        for base in (os.path.dirname(header), root):
            path = os.path.normpath(os.path.join(base, name))
            if os.path.isfile(path):
                yield path
                break


def circles(graph):
    """Each include that leads back to a header on the path to it, as that part of the path."""
    found = []
    done = set()
    path = []

    def visit(header):
        path.append(header)
        for included in graph[header]:
            if included in path:
                found.append(path[path.index(included):] + [included])
            elif included not in done:
                visit(included)
        path.pop()
        done.add(header)

    for header in graph:
        if header not in done:
            visit(header)
    return found


def main():
    root = os.path.abspath(sys.argv[1])
    graph = {header: [] for header in project_headers(root)}
    for header in graph:
        graph[header] = [path for path in included_headers(root, header) if path in graph]
    found = circles(graph)
    for circle in found:
        print('headers include each other: ' +
              ' -> '.join(os.path.relpath(header, root) for header in circle))
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main())
