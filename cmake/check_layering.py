#!/usr/bin/env python3
"""Checks the includes of every library against the libraries it links.

usage: check_layering.py LAYERING_FILE

Each line of the file (written by cmake/Layering.cmake) names a library, its
source folder, its public include folders, its sources and the libraries it
links. An include `"x/y.h"` found in the public include folders of other
libraries must be found in one the including library reaches through what
it links; private headers and system headers are no library's and pass.
A public header passes when one of the libraries that publish its folder
may include what it includes. Test helpers published beside a library's
headers (*_testing.h) are the tests' and link what the tests link.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
HEADER_SUFFIXES = ('.h', '.hpp', '.hh', '.inl')
TEST_HELPER_SUFFIX = '_testing.h'


def split(field):
    return [v for v in field.split(';') if v]


def read_libraries(path):
    libraries = {}
    with open(path, encoding='utf-8') as f:
        for line in f:
            parts = line.rstrip('\n').split('|')
            if len(parts) != 5:
                continue
            name, folder, includes, sources, deps = parts
            libraries[name] = {
                'folder': folder,
                'includes': [os.path.normpath(i) for i in split(includes)],
                'sources': [s if os.path.isabs(s) else os.path.join(folder, s) for s in split(sources)],
                'deps': split(deps),
            }
    return libraries


def reach(libraries, name):
    seen, todo = {name}, [name]
    while todo:
        for dep in libraries[todo.pop()]['deps']:
            if dep in libraries and dep not in seen:
                seen.add(dep)
                todo.append(dep)
    return seen


def own_include_folders(lib):
    """The public include folders inside the library's own folder (a library
    may name another's folder too; that does not make those headers its own)."""
    base = os.path.normpath(lib['folder']) + os.sep
    return [f for f in lib['includes'] if os.path.normpath(f).startswith(base)]


def own_files(lib):
    files = set(os.path.normpath(s) for s in lib['sources'])
    for folder in own_include_folders(lib):
        for root, _, names in os.walk(folder):
            files.update(os.path.join(root, n) for n in names
                         if n.endswith(HEADER_SUFFIXES) and not n.endswith(TEST_HELPER_SUFFIX))
    return sorted(f for f in files if os.path.isfile(f))


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    libraries = read_libraries(sys.argv[1])
    owners = {}  # include folder -> libraries that publish it
    for name, lib in libraries.items():
        for folder in own_include_folders(lib):
            owners.setdefault(folder, set()).add(name)
    claims = {}  # file -> the libraries whose own file it is
    for name, lib in libraries.items():
        for path in own_files(lib):
            claims.setdefault(path, set()).add(name)
    failures = []
    for path, names in sorted(claims.items()):
        allowed = set().union(*(reach(libraries, n) for n in names))
        with open(path, encoding='utf-8', errors='replace') as f:
            text = f.read()
        for included in INCLUDE.findall(text):
            publishers = set()
            for folder, owning in owners.items():
                if os.path.isfile(os.path.join(folder, included)):
                    publishers |= owning
            if publishers and not publishers & allowed:
                failures.append(f'{path}: "{included}" belongs to {", ".join(sorted(publishers))}, '
                                f'which {", ".join(sorted(names))} does not link')
    for failure in failures:
        print(failure)
    print(f'{len(libraries)} libraries, {len(failures)} includes outside their layering')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
