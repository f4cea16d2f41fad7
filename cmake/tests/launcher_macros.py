"""The compile launcher on a made-up header set: a change that only defines
a macro gives a new compiled header, not the cached one of the text before.

    launcher_macros.py LAUNCHER CCACHE COMPILER
"""
import os
import subprocess
import sys
import tempfile
import unittest

LAUNCHER, CCACHE, COMPILER = sys.argv[1:4]


class MacroOnlyChange(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = self.tmp.name
        # A cache of its own, whatever the caller's ccache settings (read-only, a
        # statistics log, disabled) say.
        self.env = {k: v for k, v in os.environ.items() if not k.startswith('CCACHE_')}
        self.env.update(CCACHE_DIR=os.path.join(self.root, 'cache'), CCACHE_BASEDIR=self.root,
                        CCACHE_NOHASHDIR='1', CCACHE_SLOPPINESS='pch_defines,time_macros',
                        CCACHE_PCH_EXTERNAL_CHECKSUM='1')
        os.makedirs(os.path.join(self.root, 'build'))

    def tearDown(self):
        self.tmp.cleanup()

    def write(self, name, text):
        with open(os.path.join(self.root, name), 'w') as f:
            f.write(text)

    def compile_header(self):
        subprocess.run([LAUNCHER, CCACHE, COMPILER, '-x', 'c++-header', os.path.join(self.root, 'set.hxx'),
                        '-o', 'set.hxx.gch'], cwd=os.path.join(self.root, 'build'), env=self.env, check=True)

    def compiles(self, source):
        self.write('use.cpp', source)
        proc = subprocess.run([COMPILER, '-Winvalid-pch', '-include', os.path.join(self.root, 'build', 'set.hxx'),
                               '-c', os.path.join(self.root, 'use.cpp'), '-o', 'use.o'],
                              cwd=os.path.join(self.root, 'build'), stderr=subprocess.PIPE)
        return proc.returncode == 0, proc.stderr.decode(errors='replace')

    def test_a_macro_added_to_the_set_is_in_its_compiled_header(self):
        # The compiled header stands beside the set's text in the build folder, as the build's do.
        self.write('set.hxx', '#define FIRST 1\n')
        os.symlink(os.path.join(self.root, 'set.hxx'), os.path.join(self.root, 'build', 'set.hxx'))
        self.compile_header()
        self.write('set.hxx', '#define FIRST 1\n#define SECOND 2\n')
        self.compile_header()
        ok, err = self.compiles('int value = FIRST + SECOND;\n')
        self.assertTrue(ok, err)
        # and back: the first text's compiled header again, without the second macro
        self.write('set.hxx', '#define FIRST 1\n')
        self.compile_header()
        ok, _ = self.compiles('int value = FIRST + SECOND;\n')
        self.assertFalse(ok)


if __name__ == '__main__':
    unittest.main(argv=sys.argv[:1])
