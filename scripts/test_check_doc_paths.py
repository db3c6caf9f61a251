#!/usr/bin/env python3
"""Runs scripts/check-doc-paths on a small tree and checks what it reports."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check-doc-paths")


def run(files):
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
        done = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)
        return done.returncode, done.stdout + done.stderr


TREE = {"src/a/b.cpp": "", "scripts/test": "", "docs/seams.md": "see [guide](guide.md)", "docs/guide.md": ""}


class doc_paths(unittest.TestCase):
    def test_existing_paths_commands_line_references_and_patterns_pass(self):
        readme = ("`src/a/b.cpp`, `src/a/b.cpp:12`, `scripts/test --sanitize`, `src/a/`, `a/b.cpp`, `a/b`, "
                  "`src/contents/<feature>/api/`, `tests/*.cpp`, `--flag`, [seams](docs/seams.md)")
        status, report = run({**TREE, "README.md": readme})
        self.assertEqual(status, 0, report)

    def test_missing_paths_and_documents_fail(self):
        cases = {
            "a source path": ("README.md", "`src/a/gone.cpp`", "src/a/gone.cpp"),
            "a path under src/ as includes write it": ("docs/guide.md", "`a/gone.h`", "a/gone.h"),
            "a link to a document beside it": ("docs/seams.md", "[x](missing.md)", "missing.md"),
            "a link to a repository path": ("docs/guide.md", "[x](scripts/gone)", "scripts/gone"),
        }
        for name, (path, text, word) in cases.items():
            with self.subTest(name):
                status, report = run({**TREE, "README.md": "", path: text})
                self.assertEqual(status, 1, report)
                self.assertIn(word, report)


if __name__ == "__main__":
    unittest.main()
