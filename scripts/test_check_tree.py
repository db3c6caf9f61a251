#!/usr/bin/env python3
"""Runs scripts/check-tree on small git trees and on the repository, and checks what it reports."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check-tree")

README = ("# x\n\n### Layout\n\nLayers first. The repository's root holds `README.md`, `.gitignore` and the\n"
          "folders `src/` and `tests/`; nothing else. `scripts/` is not named here.\n\n### Next\n\n`data/`\n")
TREE = {
    "README.md": README,
    ".gitignore": "/build/\n",
    "src/a.cpp": 'const char* url = "http://127.0.0.1/tmp/x";\nauto p = root / "tmp/x";\n',
    "tests/a_test.cpp": 'auto d = std::string(dir) + "/home/x";\nrun("$work/tmp/y", "${root}/home/u/z", "$(pwd)/root/a");\n',
}


def run(files, binary=None):
    """Writes the files (and the binary ones) into a new git repository, adds them all, runs the check."""
    with tempfile.TemporaryDirectory() as root:
        for path, text in {**files, **(binary or {})}.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "wb") as f:
                f.write(text if isinstance(text, bytes) else text.encode("utf-8"))
        subprocess.run(["git", "init", "-q", root], check=True)
        subprocess.run(["git", "-C", root, "add", "-A"], check=True)
        done = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)
        return done.returncode, done.stdout + done.stderr


class root_entries(unittest.TestCase):
    def test_the_named_entries_and_relative_paths_pass(self):
        status, report = run(TREE)
        self.assertEqual(status, 0, report)

    def test_an_entry_the_layout_does_not_name_fails_naming_it(self):
        cases = {
            "a log committed at the root": ({"fsrv_b.log": "listening\n"}, "check-tree: fsrv_b.log: tracked at"),
            "a console capture": ({"err_lost.txt": "[main] boot\n"}, "check-tree: err_lost.txt: tracked at"),
            "a folder the layout does not name": ({"scripts/check": ""}, "check-tree: scripts: tracked at"),
            "a named entry nothing stands for": ({"tests/a_test.cpp": None}, "names `tests` at the root"),
        }
        for name, (change, word) in cases.items():
            with self.subTest(name):
                tree = {k: v for k, v in {**TREE, **change}.items() if v is not None}
                status, report = run(tree)
                self.assertEqual(status, 1, report)
                self.assertIn(word, report)

    def test_a_readme_without_the_layout_sentence_fails(self):
        status, report = run({**TREE, "README.md": "# x\n\n### Layout\n\n`src/`\n"})
        self.assertEqual(status, 1, report)
        self.assertIn("README.md", report)


class absolute_paths(unittest.TestCase):
    def test_a_machine_path_fails_naming_file_and_line(self):
        # name: (file, its text, the file and line reported, the path reported)
        cases = {
            "a temporary folder in a source": ("src/b.cpp", 'int x;\nauto d = "/tmp/abc";\n', "src/b.cpp:2", "/tmp/abc"),  # absolute path on purpose: fixture
            "a system temporary folder": ("t.py", "D = '/var/tmp/run-1/out'\n", "t.py:1", "/var/tmp/run-1/out"),  # absolute path on purpose: fixture
            "a home": ("src/c.h", "// see /home/dev/vesk/src/c.h\n", "src/c.h:1", "/home/dev/vesk/src/c.h"),  # absolute path on purpose: fixture
            "root's home": ("src/c.h", "x\ny\n/root/.cache/vesk\n", "src/c.h:3", "/root/.cache/vesk"),  # absolute path on purpose: fixture
            "a Mac home in a document": ("README.md", README + "/Users/dev/notes/a.md\n", "README.md:11",  # absolute path on purpose: fixture
                                         "/Users/dev/notes/a.md"),  # absolute path on purpose: fixture
            "a marker without a reason": ("src/b.cpp", 'f("/tmp/q");  // absolute path on purpose:\n', "src/b.cpp:1",  # absolute path on purpose: fixture
                                          "/tmp/q"),  # absolute path on purpose: fixture
        }
        for name, (path, text, where, path_named) in cases.items():
            with self.subTest(name):
                status, report = run({**TREE, path: text})
                self.assertEqual(status, 1, report)
                self.assertIn(f"check-tree: {where}: holds the absolute path {path_named},", report)

    def test_a_marked_line_and_a_binary_file_pass(self):
        marked = 'bad("/tmp/escape");  // absolute path on purpose: a name outside the folder is refused\n'
        binary = {"tests/corpus/zip": b"PK\0\0/tmp/evil.txt"}  # absolute path on purpose: fixture
        status, report = run({**TREE, "src/b.cpp": marked}, binary=binary)
        self.assertEqual(status, 0, report)

    def test_the_repository_passes(self):
        done = subprocess.run([sys.executable, SCRIPT], capture_output=True, text=True)
        self.assertEqual(done.returncode, 0, done.stdout + done.stderr)


if __name__ == "__main__":
    unittest.main()
