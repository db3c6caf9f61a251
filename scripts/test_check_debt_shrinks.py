#!/usr/bin/env python3
"""Runs scripts/check-debt-shrinks in small git repositories and checks what it reports."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check-debt-shrinks")
DEBT = "scripts/game-layer-debt.txt"
ALLOW = "scripts/include-allowlist.txt"


def git(root, *args):
    subprocess.run(["git", "-C", root, *args], check=True, capture_output=True,
                   env={**os.environ, "GIT_AUTHOR_NAME": "t", "GIT_AUTHOR_EMAIL": "t@t", "GIT_COMMITTER_NAME": "t",
                        "GIT_COMMITTER_EMAIL": "t@t"})


def run(commits):
    """Exit status and report of the check after the commits, each {path: text} (None deletes)."""
    with tempfile.TemporaryDirectory() as root:
        git(root, "init", "-q")
        os.makedirs(os.path.join(root, "scripts"))
        shutil.copy(SCRIPT, os.path.join(root, "scripts", "check-debt-shrinks"))
        git(root, "add", "scripts/check-debt-shrinks")
        for files in commits:
            for path, text in files.items():
                full = os.path.join(root, path)
                if text is None:
                    os.remove(full)
                    git(root, "rm", "-q", "--cached", path)
                    continue
                with open(full, "w", encoding="utf-8") as f:
                    f.write(text)
                git(root, "add", path)
            git(root, "commit", "-q", "--allow-empty", "-m", "c")
        done = subprocess.run([sys.executable, os.path.join(root, "scripts", "check-debt-shrinks")],
                              capture_output=True, text=True)
        return done.returncode, done.stdout + done.stderr


class shrink_only(unittest.TestCase):
    def test_an_added_entry_fails_and_names_its_list(self):
        status, report = run([{DEBT: "# debt\na.cpp b.h\n", ALLOW: ""}, {DEBT: "# debt\na.cpp b.h\nc.cpp d.h\n"}])
        self.assertEqual(status, 1, report)
        self.assertIn(f"{DEBT}: c.cpp d.h", report)
        self.assertNotIn("a.cpp b.h", report)
        status, report = run([{ALLOW: "x.cpp y.h\n"}, {ALLOW: "x.cpp y.h\nz.cpp w.h # for now\n"}])
        self.assertEqual(status, 1, report)
        self.assertIn(f"{ALLOW}: z.cpp w.h", report)

    def test_shrinking_reordering_and_comments_pass(self):
        before = "# debt\na.cpp b.h\nc.cpp d.h\n"
        cases = {
            "a removed entry": "# debt\nc.cpp d.h\n",
            "the same entries reordered and respaced": "c.cpp    d.h\n\na.cpp b.h  # still\n",
            "a new comment": "# debt, shrinking\n# more words\na.cpp b.h\nc.cpp d.h\n",
        }
        for name, after in cases.items():
            with self.subTest(name):
                status, report = run([{DEBT: before}, {DEBT: after}])
                self.assertEqual(status, 0, report)

    def test_nothing_to_compare_with_passes(self):
        # One commit only (a shallow clone looks the same), and a list the last commit brings in.
        for commits in ([{DEBT: "a.cpp b.h\n"}], [{ALLOW: ""}, {DEBT: "a.cpp b.h\n"}]):
            with self.subTest(commits=len(commits)):
                status, report = run(commits)
                self.assertEqual(status, 0, report)


if __name__ == "__main__":
    unittest.main()
