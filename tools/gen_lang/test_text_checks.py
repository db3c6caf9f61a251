#!/usr/bin/env python3
"""Tests of extract_uses.py and check_texts.py on small design texts. Run: python3 test_text_checks.py"""
import tempfile
import unittest
from pathlib import Path

import check_texts
import extract_uses

KEYS = {k: "" for k in ("TITLE", "LV", "SUCC", "FAIL", "NOTE", "CAP_A", "CAP_B", "CAP_C", "FREE",
                         "RETRY", "PLAIN", "X2", "ONE", "ALBUM_LV", "ALBUM_MAX", "HELP", "NAME_A", "NAME_B")}


def slots_of(design: str) -> dict[str, int]:
    with tempfile.TemporaryDirectory() as d:
        Path(d, "piece.md").write_text(design, encoding="utf-8")
        slots, _ = extract_uses.extract(Path(d), KEYS)
    return slots


class ExtractSlots(unittest.TestCase):
    def test_slots_by_the_way_a_use_is_written(self):
        cases = [
            # a key's own placeholders; the keys that fill them take none
            ('Title: `lang_enum.TITLE` with "{0}" replaced by the level text (`str_level`: the '
             '`lang_enum.LV` text followed by the number) and "{1}" by `lang_enum.SUCC` or `lang_enum.FAIL`.',
             {"TITLE": 2}),
            # bare key and double-quoted key
            ("Show the notice NOTE with {0} = the name and {1} = the particle.", {"NOTE": 2}),
            ('Take the text of the key "NOTE" from the text table and replace its {0} with a, {1} with b.',
             {"NOTE": 2}),
            # a list sharing one placeholder
            ('- `CAP_A`, `CAP_B` and `CAP_C`: the texts, each holding the placeholder "{0}" for the threshold.',
             {"CAP_A": 1, "CAP_B": 1, "CAP_C": 1}),
            # a quoted format's placeholders are no key's
            ('Its cost line reads "{0}({1}/{2})" with {0} = `lang_enum.FREE`; title `lang_enum.RETRY`.', {}),
            ("`HELP` with {0} = the count, {1} = the format \"({0}/{1})\" filled with n, {2} = the cost.",
             {"HELP": 3}),
            # table rows: slot column, "none", and "the same" after a row that filled one
            ("| `TITLE` | recipe name | {0} = grade, {1} = name |\n| `PLAIN` | a word | none |\n",
             {"TITLE": 2, "PLAIN": 0}),
            ('| single | the message `ONE`, whose "{0}" is the points |\n'
             "| double | the same with the points x 2 and the message `X2` |\n", {"ONE": 1, "X2": 1}),
            ("| 14 (pet) | `PLAIN`, unchanged | colour |\n", {"PLAIN": 0}),
            # a key named as another text's value, and a second key with its own slots
            ("a help line `HELP` with {0} = `ALBUM_LV` (its {0} = the pages) and {1} = `ALBUM_MAX`.",
             {"HELP": 2, "ALBUM_LV": 1}),
            ("`NAME_A` with {0} when both are equal, `NAME_B` with {0} and {1} otherwise.",
             {"NAME_A": 1, "NAME_B": 2}),
            # a list of keys with placeholders per key
            ('`NAME_A` (placeholder "{0}"), `PLAIN` (none), `NAME_B` ("{0}" lowest, "{1}" highest).',
             {"NAME_A": 1, "PLAIN": 0, "NAME_B": 2}),
        ]
        for design, want in cases:
            with self.subTest(design=design[:60]):
                self.assertEqual(slots_of(design), want)

    def test_most_placeholders_over_all_uses(self):
        design = ("`TITLE` with {0} = the grade and {1} = the name.\n\n"
                  "Name line: `TITLE` with \"{0}\" replaced by the name.\n")
        self.assertEqual(slots_of(design), {"TITLE": 2})

    def test_the_named_id_list_says_nothing(self):
        line = "- T (30): " + ", ".join(f"`{k}`" for k in list(KEYS) * 2) + " with {0}\n"
        self.assertEqual(slots_of(line), {})


class CheckTexts(unittest.TestCase):
    def test_problems(self):
        texts = {"A": "{0}의 {1}", "B": "보상", "C": "확인", "D": "{0}장"}
        uses = [["A", "2"], ["B", "1"], ["C", "", "확인"], ["D", "0"], ["E", "1"], ["C", "0", "취소"]]
        found = check_texts.problems(texts, uses)
        self.assertEqual([p.split(":")[0] for p in found], ["B", "D", "E", "C"])

    def test_a_skipped_or_doubled_placeholder_counts_as_held_once(self):
        self.assertEqual(check_texts.problems({"A": "{0} {0} {2}"}, [["A", "3"]])[0][:2], "A:")
        self.assertEqual(check_texts.problems({"A": "{1} {0} {0}"}, [["A", "2"]]), [])

    def test_table_rows_name_texts_with_only_the_slots_their_filler_fills(self):
        texts = {"S_N": "불꽃", "S_D": "{1}% 확률로 {0}%만큼 피해 ({4})", "S_OK": "{0}% 회복",
                 "A_D": "용병의 공격력 {0}%% 증가", "P_N": "{0}의 펫"}
        tables = {"skill.json": [{"n": "S_N", "d": "S_D"}, {"n": "S_N", "d": "S_OK"}, None, {"d": "-"}],
                  "ability.json": [{"d": "A_D"}, {"d": "GONE"}],
                  "pet.json": [{"n": "P_N", "f": "FILE_NAME"}]}
        found = check_texts.table_problems(texts, tables)
        self.assertEqual([p.split(":")[0] for p in found],
                         ["ability.json row 0 d A_D", "ability.json row 1 d GONE",
                          "pet.json row 0 n P_N", "skill.json row 0 d S_D"])

    def test_a_missing_cooltime_or_duration_leaves_the_note_without_it(self):
        note = "발동 (효과 {0}%, 지속 {3}초, 쿨타임 {2}초)"
        cases = [
            (note, "{3}", "발동 (효과 {0}%, 쿨타임 {2}초)"),
            (note, "{2}", "발동 (효과 {0}%, 지속 {3}초)"),
            ("발동 (지속 {3}초, 쿨타임 {2}초)", "{3}", "발동 (쿨타임 {2}초)"),
            ("발동 (지속 {3}초)\\n{0}", "{3}", "발동\\n{0}"),
            ("{3}초 동안 발동", "{3}", "{3}초 동안 발동"),
        ]
        for text, slot, want in cases:
            with self.subTest(text=text, slot=slot):
                self.assertEqual(check_texts.drop_slot(text, slot), want)

    def test_ability_texts_keep_cooltime_and_duration_where_they_can_be_dropped(self):
        texts = {"OK": "{1}% 확률로 반격 (효과 {0}%, 지속 {3}초, 쿨타임 {2}초)", "BARE": "{3}초 동안 {0}% 증가",
                 "LATE": "{1}% 확률로 반격 (효과 {0}%) {2}초마다", "SKILL": "{3}초 동안 피해"}
        tables = {"ability.json": [{"d": "OK"}, {"d": "BARE"}, {"d": "LATE"}], "skill.json": [{"d": "SKILL"}]}
        found = check_texts.table_problems(texts, tables)
        self.assertEqual([p.split(":")[0] for p in found], ["ability.json row 1 d BARE", "ability.json row 2 d LATE"])

    def test_a_skill_shop_row_without_duration_or_cooltime_names_no_text_showing_it(self):
        texts = {"TIMED": "{1}% 확률로 보호막 (효과 {0}%, {3}초 지속, 대기 {2}초)", "HIT": "피해 {0}% (대기 {2}초)"}
        tables = {"skill.json": [{"d": "TIMED"}, {"d": "HIT"}],
                  "skill_hero.json": [{"s_i": 0, "dur": 3, "c_time": 20}, {"s_i": 0, "dur": -1, "c_time": 20},
                                      {"s_i": 1, "dur": -1, "c_time": 15}, {"s_i": 1, "dur": -1, "c_time": -1},
                                      {"s_i": 9, "dur": -1, "c_time": -1}]}
        found = check_texts.table_problems(texts, tables)
        self.assertEqual([p.split(":")[0] for p in found],
                         ["skill_hero.json row 1 skill 0 TIMED", "skill_hero.json row 3 skill 1 HIT"])

    def test_every_key_the_code_names_needs_a_text(self):
        files = {
            "contents/shop/shop.cpp": (
                'set_title(text("SHOP_TITLE"));  // "IN_A_COMMENT"\n'
                '/* "IN_A_BLOCK" */ const char* caps[] = {"TAB_A", "TAB_B"};\n'
                "char quote = '\"'; auto html = \"<font color='#FF0000'>\";\n"
                'show_popup(POPUP_X, "POPUP_NOTICE", "GONE_KEY"); auto c = str_html_text(v, "FFFF00");\n'
                'auto env = getenv("SDL_VIDEODRIVER"); auto lower = "not_a_key"; auto esc = "a\\"B_C\\"";\n'),
            "platform/display/window.cpp": 'title("WINDOW_ONLY");\n',
            "logic/lang/lang_enum_ids.inc": '{"GENERATED", nullptr},\n',
        }
        with tempfile.TemporaryDirectory() as d:
            for rel, text in files.items():
                Path(d, rel).parent.mkdir(parents=True, exist_ok=True)
                Path(d, rel).write_text(text, encoding="utf-8")
            keys = check_texts.source_keys(Path(d))
        self.assertEqual(sorted(keys), ["GONE_KEY", "SHOP_TITLE", "TAB_A", "TAB_B"])
        self.assertEqual(keys["TAB_B"], "src/contents/shop/shop.cpp:2")
        found = check_texts.source_problems({"SHOP_TITLE": "상점", "TAB_A": "가", "TAB_B": "나"}, keys)
        self.assertEqual(found, ["GONE_KEY: named at src/contents/shop/shop.cpp:4 but not in texts.tsv"])


if __name__ == "__main__":
    unittest.main()
