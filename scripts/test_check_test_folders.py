#!/usr/bin/env python3
"""Runs scripts/check-test-folders on a small tree and checks what it reports."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check-test-folders")

CMAKE = "set(VESK_TEST_SUPPORT_DIRS fixtures support)\nset(VESK_TEST_STANDALONE_DIRS recipes)\n"
TREE = {
    "CMakeLists.txt": CMAKE,
    "src/main.cpp": "",
    "src/contents/pet/logic/pet_manager.cpp": "",
    "src/platform/core/clock.cpp": "",
    "tests/main_test.cpp": "",
    "tests/contents/pet/logic/pet_manager_test.cpp": "",
    "tests/contents/pet/pet_fixture.h": "",
    "tests/platform/core/clock_test.cpp": "",
    "tests/support/server/program/main.cpp": "",
    "tests/fixtures/display/atlas.xml": "",
    "tests/recipes/steps/recipe_test.cpp": "",
}


def run(files):
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
        done = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)
        return done.returncode, done.stdout + done.stderr


class test_folders(unittest.TestCase):
    def test_mirrored_support_and_standalone_folders_and_root_files_pass(self):
        status, report = run(TREE)
        self.assertEqual(status, 0, report)

    def test_a_folder_naming_no_src_folder_fails(self):
        cases = {
            "an old subsystem folder": ("tests/pets/pet_list_test.cpp", "tests/pets"),
            "a folder below a mirrored one": ("tests/contents/pet/logic/extra/x_test.cpp", "tests/contents/pet/logic/extra"),
            "a standalone name the list leaves out": ("tests/fuzz/fuzz_zip.cpp", "tests/fuzz"),
            "a list's name below the top": ("tests/contents/support/x.h", "tests/contents/support"),
        }
        for name, (path, folder) in cases.items():
            with self.subTest(name):
                status, report = run({**TREE, path: ""})
                self.assertEqual(status, 1, report)
                self.assertIn(folder + " names no folder", report)
                self.assertEqual(report.count("names no folder"), 1, report)


if __name__ == "__main__":
    unittest.main()
