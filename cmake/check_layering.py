#!/usr/bin/env python3
"""Checks the includes and links of every library against the libraries it
links and against the module graph.

usage: check_layering.py LAYERING_FILE MODULE_GRAPH

Each line of the layering file (written by cmake/Layering.cmake) names a
library, its source folder, its public include folders, its sources, the
libraries it links and its target type. An include `"x/y.h"` found in the
public include folders of other libraries must be found in one the including
library reaches through what it links; private headers and system headers
are no library's and pass. A public header passes when one of the libraries
that publish its folder may include what it includes. Test helpers published
beside a library's headers (*_testing.h) are the tests' and link what the
tests link.

The module graph (cmake/module_graph.txt) lists each deliverable with the
deliverables it links. It is held both ways:
- a deliverable links exactly the deliverables of its line: directly, or
  through libraries that are no deliverables (what is compiled in passes its
  links on);
- a deliverable includes headers of no deliverable but itself and those of
  its line, even where it reaches others through what it links;
- a shared library under modules/ that a deliverable links, or that stands
  in modules/<name> under the name <name>, is a deliverable of the graph.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
HEADER_SUFFIXES = ('.h', '.hpp', '.hh', '.inl')
TEST_HELPER_SUFFIX = '_testing.h'
SHARED_TYPES = ('SHARED_LIBRARY', 'MODULE_LIBRARY')
GRAPH_LINE = re.compile(r'^([A-Za-z0-9_.+-]+)\s*:\s*(.*)$')


def split(field):
    return [v for v in field.split(';') if v]


def read_libraries(path):
    libraries = {}
    with open(path, encoding='utf-8') as f:
        for line in f:
            parts = line.rstrip('\n').split('|')
            if len(parts) != 6:
                continue
            name, folder, includes, sources, deps, kind = parts
            libraries[name] = {
                'folder': folder,
                'includes': [os.path.normpath(i) for i in split(includes)],
                'sources': [s if os.path.isabs(s) else os.path.join(folder, s) for s in split(sources)],
                'deps': split(deps),
                'type': kind,
            }
    return libraries


def read_graph(path):
    """The module graph: deliverable -> the deliverables it links. Returns the
    graph and the faults of the file itself."""
    graph, faults = {}, []
    with open(path, encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            line = line.split('#', 1)[0].strip()
            if not line:
                continue
            match = GRAPH_LINE.match(line)
            if not match:
                faults.append(f'{path}:{number}: not "<deliverable>: <links>"')
                continue
            name, links = match.group(1), match.group(2).split()
            if name in graph:
                faults.append(f'{path}:{number}: {name} listed twice')
            if len(set(links)) != len(links):
                faults.append(f'{path}:{number}: {name} names a link twice')
            graph[name] = set(links)
    for name, links in sorted(graph.items()):
        for link in sorted(links - set(graph)):
            faults.append(f'{path}: {name} links {link}, which is no deliverable of the graph')
    faults.extend(f'{path}: {cycle}' for cycle in graph_cycles(graph))
    return graph, faults


def graph_cycles(graph):
    """A link cycle among the deliverables, once per deliverable that
    reaches itself."""
    cycles = []
    for start in sorted(graph):
        seen, todo = set(), list(graph[start])
        while todo:
            node = todo.pop()
            if node == start:
                cycles.append(f'{start} reaches itself through its links')
                break
            if node in graph and node not in seen:
                seen.add(node)
                todo.extend(graph[node])
    return cycles


def reach(libraries, name):
    seen, todo = {name}, [name]
    while todo:
        for dep in libraries[todo.pop()]['deps']:
            if dep in libraries and dep not in seen:
                seen.add(dep)
                todo.append(dep)
    return seen


def linked_deliverables(libraries, graph, name):
    """The deliverables a library links: directly, or through libraries that
    are no deliverables."""
    found, seen, todo = set(), {name}, [name]
    while todo:
        for dep in libraries[todo.pop()]['deps']:
            if dep not in libraries or dep in seen:
                continue
            seen.add(dep)
            if dep in graph:
                found.add(dep)
            else:
                todo.append(dep)
    return found


def includable(libraries, graph, name):
    """The libraries whose headers a library may include: those it reaches,
    less, for a deliverable, the deliverables the graph does not give it."""
    reached = reach(libraries, name)
    if name not in graph:
        return reached
    return {lib for lib in reached if lib not in graph or lib == name or lib in graph[name]}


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


def in_modules(lib):
    return os.path.basename(os.path.dirname(os.path.normpath(lib['folder']))) == 'modules'


def check_links(libraries, graph):
    failures = []
    for name, lib in sorted(libraries.items()):
        folder = os.path.normpath(lib['folder'])
        if (lib['type'] in SHARED_TYPES and in_modules(lib) and os.path.basename(folder) == name
                and name not in graph):
            failures.append(f'{name}: a module of its own ({folder}) that the module graph does not list')
        if name not in graph:
            continue
        linked = linked_deliverables(libraries, graph, name)
        for extra in sorted(linked - graph[name]):
            failures.append(f'{name}: links {extra}, which the module graph does not give it')
        for missing in sorted(graph[name] - linked):
            failures.append(f'{name}: does not link {missing}, which the module graph gives it')
        for dep in sorted(set(lib['deps'])):
            other = libraries.get(dep)
            if other and dep not in graph and other['type'] in SHARED_TYPES and in_modules(other):
                failures.append(f'{name}: links the shared library {dep} of {other["folder"]}, '
                                f'which the module graph does not list')
    return failures


def check_includes(libraries, graph):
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
        reached = set().union(*(reach(libraries, n) for n in names))
        allowed = set().union(*(includable(libraries, graph, n) for n in names))
        with open(path, encoding='utf-8', errors='replace') as f:
            text = f.read()
        for included in INCLUDE.findall(text):
            publishers = set()
            for folder, owning in owners.items():
                if os.path.isfile(os.path.join(folder, included)):
                    publishers |= owning
            if not publishers or publishers & allowed:
                continue
            which = ', '.join(sorted(publishers))
            if publishers & reached:
                failures.append(f'{path}: "{included}" belongs to {which}, '
                                f'which the module graph does not give {", ".join(sorted(names))}')
            else:
                failures.append(f'{path}: "{included}" belongs to {which}, '
                                f'which {", ".join(sorted(names))} does not link')
    return failures


def check(layering_path, graph_path):
    """The faults of the tree described by the layering file against the
    module graph, one text each."""
    libraries = read_libraries(layering_path)
    graph, failures = read_graph(graph_path)
    failures += check_links(libraries, graph)
    failures += check_includes(libraries, graph)
    return libraries, failures


def main(argv):
    if len(argv) != 3:
        print(__doc__)
        return 2
    libraries, failures = check(argv[1], argv[2])
    for failure in failures:
        print(failure)
    print(f'{len(libraries)} libraries, {len(failures)} links and includes outside their layering')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
