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


def valued() -> dict[str, list]:
    """Tables that hold every value of VALUES below."""
    return {
        "pet": [{"i": 0, "sk_i": 1, "sk_c": 22, "sk_r": 1.7}],
        "skill": [{"i": 0, "u_t": 2, "u_t_i": 1}, {"i": 1, "u_t": 0, "u_t_i": 0}],
        "skill_monster": [{"i": 0, "m_i": 9}, {"i": 1, "m_i": 58}],
        "bullet": [{"i": 0, "m_t": 1, "s_o": -100}, {"i": 1, "m_t": 0, "s_o": -200}],
        "game_object": [{"i": 0, "ab_i": 60, "sk_i": -1}],
        "ring": [{"p_i": 17, "ab_i": 5}, {"p_i": 3, "ab_i": 4}, {"p_i": 4, "ab_i": 5}],
        "expedition": [{"d_i": 28, "n": "DOOR"}],
    }


VALUES = [
    ("pet", "0", "sk_i", 1), ("pet", "0", "sk_c", 22), ("pet", "0", "sk_r", 1.7), ("pet", "0", "dr_r", "<absent>"),
    ("pet", "all", "row count", 1), ("skill", "0", "monster brought", 58),
    ("bullet", "0", "speed", 1900), ("bullet", "1", "speed", 800), ("bullet", "1", "m_t", {"not": 1}),
    ("game_object", "0", "has ability, skill", [True, False]), ("ring", "p_i 17", "row exists", True),
    ("ring", "0-2", "ab_i set", [4, 5]), ("expedition", "28", "n", "DOOR"),
]


class CheckValues(unittest.TestCase):
    def test_tables_that_hold_the_values_pass(self):
        self.assertEqual(check_tables.value_problems(valued(), VALUES), [])

    def test_each_drift_is_named_with_its_row_and_both_values(self):
        def edit(name, pos, **kw):
            def change(t):
                t[name][pos].update(kw)
            return change

        cases = [
            ("a skill index", edit("pet", 0, sk_i=33), "pet row 0 sk_i: 33, the game expects 1"),
            ("a ratio", edit("pet", 0, sk_r=2), "pet row 0 sk_r: 2, the game expects 1.7"),
            ("a key that must be absent", edit("pet", 0, dr_r=0), "pet row 0 dr_r: 0, the game expects \"<absent>\""),
            ("a key that must be there", lambda t: t["pet"][0].pop("sk_c"), "pet row 0 sk_c: \"<absent>\""),
            ("a row count", lambda t: t["pet"].append({"i": 1}), "pet row all row count: 2"),
            ("a missing row", lambda t: t["pet"].clear(), "pet row 0 sk_i: no such row"),
            ("the monster a skill brings", edit("skill", 0, u_t_i=0), "skill row 0 monster brought: 9"),
            ("a skill that brings none", edit("skill", 0, u_t=0), "skill row 0 monster brought: null"),
            ("a derived speed", edit("bullet", 0, s_o=0), "bullet row 0 speed: 2000, the game expects 1900"),
            ("a value it must not take", edit("bullet", 1, m_t=1), "bullet row 1 m_t: 1, the game expects {\"not\": 1}"),
            ("a flag pair", edit("game_object", 0, sk_i=3), "game_object row 0 has ability, skill: [true, true]"),
            ("a row that must exist", edit("ring", 0, p_i=2), "ring row p_i 17 row exists: false"),
            ("a set of a row range", edit("ring", 1, ab_i=6), "ring row 0-2 ab_i set: [5, 6]"),
            ("a record found by its key", edit("expedition", 0, d_i=29), "expedition row 28 n: no such row"),
            ("a missing table", lambda t: t.pop("ring"), "ring row p_i 17 row exists: no table ring"),
        ]
        for what, change, want in cases:
            with self.subTest(what):
                tables = valued()
                change(tables)
                found = check_tables.value_problems(tables, VALUES)
                self.assertTrue(any(p.startswith(want) for p in found), found)

    def test_a_unit_that_names_a_skill_it_cannot_cast_is_named(self):
        tables = {"skill": [{"i": 0, "u_t": 0}, {"i": 1, "u_t": 1}, {"i": 2, "u_t": 2}],
                  "pet": [{"i": 0, "sk_i": 0}, {"i": 1, "sk_i": 1}, {"i": 2, "sk_i": -1}],
                  "monster": [{"i": 0, "sk_i": 2}], "hero": [{"sk_i": 1}]}
        self.assertEqual(check_tables.caster_problems(tables),
                         ["pet row 1 sk_i 1: not an active skill, so it is never cast",
                          "monster row 0 sk_i 2: not an active skill, so it is never cast"])

    def test_a_skill_a_rule_names_that_no_unit_casts_is_named(self):
        rules = {45: "agro", 25: "revival", 3: "shield", 7: "nobody"}
        tables = {"pet": [{"i": 0, "sk_i": 45}, {"i": 1, "sk_i": -1}], "monster": [{"i": 0, "sk_i": 25}],
                  "skill_hero": [{"i": 0, "s_i": 3}], "hero": [{"sk_i": 7}]}
        self.assertEqual(check_tables.rule_skill_problems(tables, rules),
                         ["skill 7 (nobody): no unit casts it, so the rule never happens in play"])
        tables["pet"][0]["sk_i"] = 3
        self.assertEqual([p.split(" (")[0] for p in check_tables.rule_skill_problems(tables, rules)],
                         ["skill 7", "skill 45"])

    def test_the_values_file_reads_its_json_values(self):
        with tempfile.TemporaryDirectory() as d:
            path = Path(d, "values.tsv")
            path.write_text('# a comment\ntable\trow\tfield\tvalue\npet\t0\tn\t"PET"\n'
                            'bullet\t4\tm_t\t{"not": 1}\nring\t0-1\tab_i set\t[1, 2]\n', encoding="utf-8")
            self.assertEqual(check_tables.read_values(path),
                             [("pet", "0", "n", "PET"), ("bullet", "4", "m_t", {"not": 1}),
                              ("ring", "0-1", "ab_i set", [1, 2])])


if __name__ == "__main__":
    unittest.main()
