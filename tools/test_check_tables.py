#!/usr/bin/env python3
"""Tests of check_tables.py on small tables. Run: python3 tools/test_check_tables.py"""
import json
import tempfile
import unittest
from pathlib import Path

import check_tables

SHOT = {"i": 0, "bu1_i": 0, "a1_x": 10, "a1_y": 20}
COUNTS = {"game_object": 21}


def good() -> dict[str, list]:
    """A set of linked tables that passes: a unit row names a bullet-unit row, which names
    a bullet and the lunge that has no bullet row."""
    return {
        "bullet": [{"i": 0, "f": "-"}],
        "bullet_unit": [dict(SHOT), {"i": 1, "bu1_i": 9999, "a1_x": -1, "a1_y": -1}],
        "hero": [{"n": "HERO", "bu_t": 1, "sk_i": -1}],
        "game_object": [{"i": 0, "n": "-", "d_d": 2}, {"i": 1, "n": "-"}] + [{"i": i, "n": "-", "d_d": 1}
                                                                          for i in range(2, 21)],
        "item": [],
    }


class CheckTables(unittest.TestCase):
    def test_a_sound_set_passes(self):
        self.assertEqual(check_tables.table_problems(good(), COUNTS), [])

    def test_each_fault_is_named_with_its_row(self):
        def with_(name, rows):
            def change(t):
                t[name] = rows
            return change

        def edit(name, pos, **kw):
            def change(t):
                t[name][pos].update(kw)
            return change

        cases = [
            ("null row", with_("bullet_unit", [dict(SHOT), None]), "bullet_unit row 1: null"),
            ("row out of place", edit("bullet_unit", 1, i=3), "bullet_unit row 1: \"i\" is 3"),
            ("short table", with_("hero", []), "hero: holds no rows"),
            ("count the game fixes", lambda t: t["game_object"].pop(), "game_object: 20 rows, the game has 21"),
            ("a key one row lacks", lambda t: t["bullet_unit"][1].pop("a1_y"), "bullet_unit row 1: lacks ['a1_y']"),
            ("link to a missing row", edit("hero", 0, bu_t=5), "hero row 0 bu_t 5: no such row in bullet_unit"),
            ("shot of a missing bullet", edit("bullet_unit", 0, bu1_i=7), "bullet_unit row 0 bu1_i 7: no such row"),
            ("link to a null row", lambda t: t["bullet_unit"].append(None) or t["hero"][0].update(bu_t=2),
             "hero row 0 bu_t 2: no such row in bullet_unit"),
            ("carried table with rows", with_("item", [{"i": 0}]), "item: a table nothing loads holds 1 rows"),
            ("nested value", edit("bullet", 0, f=["a"]), "bullet row 0: ['f'] hold no number or string"),
        ]
        for what, change, want in cases:
            with self.subTest(what):
                tables = good()
                change(tables)
                found = check_tables.table_problems(tables, COUNTS)
                self.assertTrue(any(p.startswith(want) for p in found), found)

    def test_the_files_must_decode_as_arrays(self):
        with tempfile.TemporaryDirectory() as d:
            Path(d, "broken.json").write_text("[{", encoding="utf-8")
            Path(d, "object.json").write_text("{}", encoding="utf-8")
            Path(d, "bom.json").write_bytes(b"\xef\xbb\xbf" + json.dumps([{"i": 0}]).encode())
            Path(d, "lang_kr.json").write_text("{}", encoding="utf-8")
            tables, found = check_tables.read_tables(Path(d))
        self.assertEqual(list(tables), ["bom"])
        self.assertEqual([p.split(":")[0] for p in found], ["broken.json", "object.json"])


if __name__ == "__main__":
    unittest.main()
