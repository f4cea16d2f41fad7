"""The layering check on made-up trees: a small tree of modules that keeps
its graph, and one fault at a time that the check must find."""
import contextlib
import copy
import io
import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))
import check_layering  # noqa: E402

# name -> type, links, the includes of its one source file. Each library
# lives in modules/<name> (or the folder given) and publishes <name>/<name>.h.
TREE = {
    'base': {'type': 'SHARED_LIBRARY', 'deps': [], 'includes': []},
    'geo': {'type': 'SHARED_LIBRARY', 'deps': ['base'], 'includes': ['base/base.h']},
    'doc': {'type': 'SHARED_LIBRARY', 'deps': ['base', 'geo'], 'includes': ['geo/geo.h']},
    'kit': {'type': 'STATIC_LIBRARY', 'deps': [], 'includes': []},
    'side': {'type': 'SHARED_LIBRARY', 'deps': ['base'], 'includes': []},
    'doc_helper': {'type': 'SHARED_LIBRARY', 'deps': [], 'includes': [], 'folder': 'doc'},
    'top': {'type': 'SHARED_LIBRARY', 'deps': ['base', 'doc', 'kit'],
            'includes': ['base/base.h', 'doc/doc.h', 'kit/kit.h']},
}

GRAPH = {'base': [], 'geo': ['base'], 'doc': ['base', 'geo'], 'side': ['base'], 'top': ['base', 'doc']}


def write_tree(root, tree, graph):
    lines = []
    for name, lib in tree.items():
        folder = os.path.join(root, 'modules', lib.get('folder', name))
        include = os.path.join(folder, 'include', name)
        os.makedirs(include, exist_ok=True)
        with open(os.path.join(include, name + '.h'), 'w', encoding='utf-8') as f:
            f.write('#pragma once\n')
        source = os.path.join(folder, name + '.cpp')
        with open(source, 'w', encoding='utf-8') as f:
            f.writelines(f'#include "{i}"\n' for i in lib['includes'])
        lines.append('|'.join([name, folder, os.path.join(folder, 'include'), source,
                               ';'.join(lib['deps']), lib['type']]) + '\n')
    layering = os.path.join(root, 'layering.txt')
    with open(layering, 'w', encoding='utf-8') as f:
        f.writelines(lines)
    graph_file = os.path.join(root, 'module_graph.txt')
    with open(graph_file, 'w', encoding='utf-8') as f:
        f.write('# made up\n')
        f.writelines(f'{name}: {" ".join(links)}\n' for name, links in graph.items())
    return layering, graph_file


def run(tree, graph):
    with tempfile.TemporaryDirectory() as root:
        _, failures = check_layering.check(*write_tree(root, tree, graph))
    return failures


class MadeUpGraphTest(unittest.TestCase):
    def test_a_tree_that_keeps_its_graph_passes(self):
        self.assertEqual(run(TREE, GRAPH), [])

    def test_each_fault_fails_the_check(self):
        # what, the change to the tree and graph, a failure the check gives
        cases = [
            ('links outside its set', lambda t, g: t['top']['deps'].append('geo'),
             'top: links geo, which the module graph does not give it'),
            ('links outside its set through a compiled-in library',
             lambda t, g: t['kit']['deps'].append('geo'),
             'top: links geo, which the module graph does not give it'),
            ('includes a deliverable it reaches but is not given',
             lambda t, g: t['top']['includes'].append('geo/geo.h'),
             '"geo/geo.h" belongs to geo, which the module graph does not give top'),
            ('includes a library it does not link', lambda t, g: t['top']['includes'].append('side/side.h'),
             '"side/side.h" belongs to side, which top does not link'),
            ('does not link what the graph gives it', lambda t, g: t['top']['deps'].remove('base'),
             'top: does not link base, which the module graph gives it'),
            ('a module the graph does not list',
             lambda t, g: t.update(extra={'type': 'MODULE_LIBRARY', 'deps': ['base'], 'includes': []}),
             'extra: a module of its own'),
            ('links a shared library the graph does not list',
             lambda t, g: t['top']['deps'].append('doc_helper'),
             'top: links the shared library doc_helper'),
            ('a cycle in the graph', lambda t, g: (g['geo'].append('doc'), t['geo']['deps'].append('doc')),
             'geo reaches itself through its links'),
            ('a link to no deliverable', lambda t, g: g['top'].append('nowhere'),
             'top links nowhere, which is no deliverable of the graph'),
        ]
        for what, change, expected in cases:
            with self.subTest(what):
                tree, graph = copy.deepcopy(TREE), copy.deepcopy(GRAPH)
                change(tree, graph)
                failures = run(tree, graph)
                self.assertTrue(any(expected in f for f in failures), failures)

    def test_the_command_fails_on_a_fault(self):
        tree = copy.deepcopy(TREE)
        tree['top']['deps'].append('geo')
        with tempfile.TemporaryDirectory() as root, contextlib.redirect_stdout(io.StringIO()):
            layering, graph_file = write_tree(root, tree, GRAPH)
            self.assertEqual(check_layering.main(['check_layering.py', layering, graph_file]), 1)
            self.assertEqual(check_layering.main(['check_layering.py', layering]), 2)
            layering, graph_file = write_tree(root, TREE, GRAPH)
            self.assertEqual(check_layering.main(['check_layering.py', layering, graph_file]), 0)


class TreeGraphTest(unittest.TestCase):
    def test_the_tree_graph_reads_whole(self):
        graph, faults = check_layering.read_graph(os.path.join(os.path.dirname(HERE), 'module_graph.txt'))
        self.assertEqual(faults, [])
        self.assertEqual(graph['vltfemodel'], {'vltbase', 'vltgeometry', 'vltloads', 'vltdocument'})
        self.assertEqual(graph['vltbase'], set())


if __name__ == '__main__':
    unittest.main()
