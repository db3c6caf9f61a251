#!/usr/bin/env python3
"""Runs scripts/check-named-ids on small source trees and checks what it reports."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check-named-ids")
BASE = {
    "common_lib/stage/stage_enum.h": "#define VESK_STAGE_IDS(X) \\\n  X(ID_WORLD, 1) \\\n  X(ID_DUNGEON_PVP, 34)\n",
    "obj/reward/logic/reward_enum.h": "static constexpr unsigned TYPE_GOLD = 2;",
    "logic/converter/converter_stage_id_game_type.cpp": "return stage_kind_registry::game_type(in_stage_id);",
    "stages/dungeon_pvp/stage_dungeon_pvp.cpp": "VESK_STAGE_KIND(ID_DUNGEON_PVP,\n"
                                                "    .game_type = game_enum::GAME_TYPE_DUNGEON_PVP, .make = nullptr)\n"
                                                "const int n = {.id = 3};",
    "logic/game/game_enum.h": "static constexpr int GAME_TYPE_DUNGEON_PVP = 13;\nstatic constexpr int STAGE_1000 = 1000;",
    "common_lib/menu/menu_enum.h": "static constexpr unsigned TYPE_HERO = 7;\n"
                                   "static constexpr unsigned TYPE_FIRST = menu_enum::TYPE_HERO;",
    "stages/a.cpp": "if (id == common_lib::stage::stage_enum::ID_DUNGEON_PVP) f(stage_enum::ID_WORLD);\n"
                    "constexpr int STAGE_JUMP_STEP = 34;\nconstexpr int STAGE_400 = 400;\n"
                    "// constexpr int STAGE_PVP = 34;\n"
                    "// constexpr int DUNGEON_PVP = common_lib::stage::stage_enum::ID_DUNGEON_PVP;\n"
                    "const int lv = stage_enum::ID_WORLD + 1;\nconstexpr int n = f(stage_enum::ID_WORLD);\n",
    "stages/b/b_enum.h": "static constexpr int STAGE_JUMP_STEP = 34;\nstatic constexpr int MAX_STAGE_LV = 20;\n"
                         "static constexpr int TAB_NORMAL_DUNGEON = 1;\nstatic constexpr int MIN_STAGE = 30;",
}


def run(extra):
    with tempfile.TemporaryDirectory() as root:
        for path, text in {**BASE, **extra}.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
        done = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)
        return done.returncode, done.stdout + done.stderr


class named_ids(unittest.TestCase):
    def test_named_ids_and_constants_that_are_no_ids_pass(self):
        status, report = run({})
        self.assertEqual(status, 0, report)

    def test_ids_given_as_numbers_or_copied_fail(self):
        cases = {
            "a private copy of a stage id": ("stages/b.h", "static constexpr unsigned STAGE_PVP = 34;", "STAGE_PVP"),
            "a private copy of a dungeon id": ("contents/c.cpp", "constexpr int32_t DUNGEON_ID = 1;", "DUNGEON_ID"),
            "a private copy of a reward type": ("stages/d.h", "static constexpr int REWARD_TYPE_GOLD = 2;", "REWARD_TYPE_GOLD"),
            "a dungeon id under a name that ends in _DUNGEON": ("obj/pet.h", "static constexpr int32_t PVP_DUNGEON = 34;",
                                                                "PVP_DUNGEON"),
            "a dungeon id under a name that ends in _DUNGEON_ID": ("contents/m.cpp", "constexpr int32_t PVP_DUNGEON_ID = 34;",
                                                                   "PVP_DUNGEON_ID"),
            "a stage id restated in another enum header": ("stages/dungeon_pvp/dungeon_pvp_enum.h",
                                                           "static constexpr int STAGE_ID = 34;", "STAGE_ID"),
            "a reward type restated in another enum header": ("stages/e_enum.h",
                                                              "static constexpr int REWARD_TYPE_RING_PET = 18;",
                                                              "REWARD_TYPE_RING_PET"),
            "an alias of a stage id": ("obj/f.cpp",
                                       "constexpr int32_t DUNGEON_MAIN = common_lib::stage::stage_enum::ID_DUNGEON_PVP;",
                                       "DUNGEON_MAIN"),
            "a class member alias": ("obj/g.h", "struct g {\n  static constexpr unsigned STAGE_TIME_ATTACK =\n"
                                                "      ::vesk::common_lib::stage::stage_enum::ID_WORLD;\n};", "g.h:2"),
            "an alias under a lower-case name": ("obj/h.cpp", "const unsigned ruby = reward_enum::TYPE_GOLD;", "ruby"),
            "an alias through a cast": ("obj/i.cpp", "const auto d = static_cast<int32_t>(stage_enum::ID_WORLD);", "obj/i.cpp:1"),
            "an alias of a game type": ("obj/j.cpp", "constexpr int PVP = logic::game::game_enum::GAME_TYPE_DUNGEON_PVP;", "PVP"),
            "an alias of a lobby menu kind": ("ui/k.cpp", "constexpr unsigned MENU_HERO = common_lib::menu::menu_enum::TYPE_HERO;",
                                              "MENU_HERO"),
            "an alias in another enum header": ("stages/l_enum.h",
                                                "static constexpr int DUNGEON_ID = common_lib::stage::stage_enum::ID_WORLD;",
                                                "DUNGEON_ID"),
            "a number case in the converter": ("logic/converter/converter_stage_id_game_type.cpp",
                                               "switch (in_id) { case 34: return 13; }",
                                               "converter_stage_id_game_type.cpp:1"),
            "a number game type in a stage kind's registration": (
                "stages/dungeon_pvp/stage_dungeon_pvp.cpp",
                "VESK_STAGE_KIND(ID_DUNGEON_PVP,\n .game_type = 13, .make = nullptr)", "stage_dungeon_pvp.cpp:2"),
        }
        for name, (path, text, word) in cases.items():
            with self.subTest(name):
                status, report = run({path: text})
                self.assertEqual(status, 1, report)
                self.assertIn(word, report)


# A tree with the three id headers the literal rules read, in their real forms (their X-macro
# lists), and declarations of functions that take ids, and of others of the same names that take
# other numbers.
ID_HEADERS = {
    "common_lib/stage/stage_enum.h": "#define VESK_STAGE_IDS(X) \\\n  X(ID_WORLD, 1) \\\n"
                                     "  X(ID_DUNGEON_EXPEDITION_CURSED_DOOR, 28)\n",
    "obj/reward/logic/reward_enum.h": "#define VESK_REWARD_TYPES(X) \\\n  X(GOLD_BOX, 0) \\\n  X(GOLD, 2)\n",
    "common_lib/popup/popup_enums.h": "#define VESK_POPUP_KINDS(X) \\\n  X(POPUP_STAT, 1) \\\n  X(POPUP_BAN, 16)\n",
    "ui/popup/gpu/popup_manager.h": "class popup_manager {\n public:\n"
                                    "  bool show(unsigned in_kind, const std::any& in_arg = {}, bool in_back = true);\n"
                                    "  bool is_show(unsigned in_kind) const;\n};\n",
    "ui/common/ui_sprite.h": "class ui_sprite {\n public:\n  bool show(double in_duration);\n"
                             "  bool hide(double in_delay, double in_duration);\n};\n",
    "logic/services/popup_service.h": "class popup_service {\n public:\n"
                                      "  virtual bool show_popup(int in_kind, const std::string& in_key,\n"
                                      "                          std::function<void()> in_on_confirm) = 0;\n"
                                      "  virtual bool is_show(int in_kind) = 0;\n};\n"
                                      "VESK_SERVICE_SLOT(popup_service, popups, \"ui/popup/gpu/popup_layer_service.h\")\n",
    "common_lib/stage/stage_manager.h": "class stage_manager {\n public:\n  bool change_stage(unsigned in_stage_id);\n"
                                        "  static bool is_dungeon(int in_stage_id);\n};\n",
    "logic/services/dungeon_service.h": "struct dungeon_service {\n  virtual int32_t get_current_stage(int32_t in_dungeon_index) = 0;\n"
                                        "  virtual bool set_current_stage(int32_t in_dungeon_index, int32_t in_stage, bool in_save) = 0;\n"
                                        "};\nVESK_SERVICE_SLOT(dungeon_service, dungeons)\n",
    "contents/party/party_list.cpp": "void party_list::refresh(int32_t in_dungeon_index) {}\n",
    "ui/story/story_text.cpp": "bool story_text::refresh(int in_story_index) { return true; }\n",
    "stages/reward/util_reward.h": "bool add_reward(int in_reward_type, double in_value);\n"
                                   "bool set_rewards(const std::vector<int32_t>& in_reward_types);\n"
                                   "bool add(int32_t in_kind, int32_t in_dungeon_index);\n",
}


class id_literals(unittest.TestCase):
    def test_named_ids_levels_counts_and_other_domains_pass(self):
        status, report = run({**ID_HEADERS, "stages/e.cpp": (
            "int f(int in_stage_id, int in_stage, int in_stage_lv, unsigned in_kind) {\n"
            "  if (in_stage_id == static_cast<int>(stage_enum::ID_DUNGEON_EXPEDITION_CURSED_DOOR)) return 1;\n"
            "  if (in_stage == 28 || current_stage == 1 || trial_stage_lv() == 1 || in_stage_lv != 28) return 2;\n"
            "  if (dungeons.get_current_stage(dungeon) == 1 || dungeon_count == 28 || in_dungeon_index < 0) return 3;\n"
            "  if (in_dungeon_index == -1 || in_reward_type < 0 || in_kind == 16) return 4;\n"
            "  switch (in_stage_lv) { case 1: case 28: return 5; }\n"
            "  switch (pets.get_state_using_dungeon_index(pet, in_dungeon_index)) { case 1: return 6; }\n"
            "  switch (in_kind) {\n"
            "    case popup_enums::POPUP_BAN: switch (in_act) { case 28: return 7; }\n"
            "  }\n"
            "  // if (in_stage_id == 28)\n"
            "  return in_pet_index == 28;\n"
            "}\n")})
        self.assertEqual(status, 0, report)

    def test_numbers_passed_or_listed_that_are_no_ids_pass(self):
        status, report = run({**ID_HEADERS, "stages/f.cpp": (
            "void f(ui_sprite& sprite, int in_dungeon_index) {\n"
            "  ui_sprite::hide(0, 0);\n"
            "  sprite.show(1);\n"                       # show of a sprite or of the popup manager
            "  show(1);\n"
            "  refresh(28);\n"                          # a dungeon's party list or a story's page
            "  dungeons().set_current_stage(in_dungeon_index, 28, true);\n"  # a stage level
            "  services::stages().change_stage(static_cast<unsigned>(stage_enum::ID_WORLD));\n"
            "  stage_manager::is_dungeon(-1);\n"
            "  auto add = [](int in_type, int in_index) { return in_type + in_index; };\n"
            "  add(2, 28);\n"                           # the lambda's, not the dungeon buff's
            "  for (int lv : {1, 28}) set_stage_lv(lv);\n"
            "  for (int t : {0, 16, 1}) use(t);\n"
            "  const int stage_lv[] = {1, 28};\n"
            "  const double col_x[2] = {1, 16};\n"
            "  add_reward(reward_enum::GOLD, 2);\n"
            "}\n")})
        self.assertEqual(status, 0, report)

    def test_number_ids_in_case_labels_and_comparisons_fail(self):
        cases = {
            "a stage id case on a stage id": ("switch (in_stage_id) {\n  case 28: return 1;\n}", "a.cpp:2", "case label"),
            "a stage id case under a cast": ("switch (static_cast<unsigned>(in_dungeon_index)) { case 1: break; }",
                                             "a.cpp:1", "case label"),
            "a stage id case in a switch nested in another": (
                "switch (x) {\n case 3:\n  switch (current_stage_id()) {\n   case 1: break;\n  }\n}", "a.cpp:4",
                "case label"),
            "a dungeon compared with a stage id": ("return dungeon == 28;", "a.cpp:1", "compared as a number with dungeon"),
            "a stage id written first": ("return 28 != in_dungeon_index;", "a.cpp:1", "with in_dungeon_index"),
            "a member call compared": ("return stages.current_stage_id() == 1;", "a.cpp:1",
                                       "with stages.current_stage_id"),
            "a cast compared": ("return static_cast<int>(prev_stage_id()) == 28;", "a.cpp:1", "with prev_stage_id"),
            "a reward type compared": ("return row->reward_clear_type == 2;", "a.cpp:1", "a reward type"),
            "a reward's type() compared": ("return in_reward->type() != 0;", "a.cpp:1", "with in_reward->type"),
            "a reward type case": ("switch (in_reward_type) { case 2: break; }", "a.cpp:1", "a reward type"),
            "a popup kind case in the popup code": ("switch (in_kind) { case 16: break; }", "ui/popup/gpu/m.cpp:1",
                                                    "a popup kind"),
            "a popup kind compared": ("return popup == 1;", "a.cpp:1", "a popup kind"),
            "a number with a suffix compared": ("return popup == 16u;", "a.cpp:1", "a popup kind"),
            "a popup kind passed to the popup manager": ("popup_manager::getInstance().show(16);", "a.cpp:1",
                                                         "a popup kind given as a number to show"),
            "a popup kind passed through the service's accessor": ("services::popups().is_show(1u);", "a.cpp:1",
                                                                   "to is_show"),
            "a popup kind before a function parameter": ("popups().show_popup(\n  16, \"KEY\", nullptr);", "a.cpp:1",
                                                         "to show_popup"),
            "a stage id to the stage registry": ("stages.change_stage(28);", "a.cpp:1", "a stage id given as a number"),
            "a stage id in a cast": ("stage_manager::is_dungeon(static_cast<int>(28));", "a.cpp:1", "to is_dungeon"),
            "a dungeon's id to its records": ("x = dungeons().get_current_stage(28);", "a.cpp:1", "to get_current_stage"),
            "a reward type": ("add_reward(2, 100);", "a.cpp:1", "a reward type given as a number to add_reward"),
            "a brace list of reward types": ("set_rewards({0, 2});", "a.cpp:1", "to set_rewards"),
            "a brace list walked by a variable passed as a popup kind": (
                "for (unsigned kind : {1u, 16u})\n  if (popup_manager::getInstance().is_show(kind)) ++n;", "a.cpp:1",
                "a popup kind given as a number in a list of them (kind)"),
            "a brace list walked by a variable that says it holds a stage id": (
                "for (int stage_id : {1, 28}) f(stage_id);", "a.cpp:1", "a stage id given as a number in a list"),
            "an array walked by a variable passed as a popup kind in a cast": (
                "constexpr unsigned KINDS[] = {1, 16};\nvoid f() {\n  for (auto k : KINDS) popups().is_show(static_cast<int>(k));\n}",
                "a.cpp:1", "(KINDS)"),
            "an array whose name says it holds stage ids": ("constexpr int32_t dungeons[] = {28, 1};", "a.cpp:1",
                                                            "(dungeons)"),
            "a container whose name says it holds popup kinds": (
                "const std::array<unsigned, 2> pvp_popups = {1, 16};", "a.cpp:1", "(pvp_popups)"),
        }
        for name, (text, where, word) in cases.items():
            with self.subTest(name):
                path = where.split(":")[0]
                path = path if "/" in path else "contents/x/" + path
                status, report = run({**ID_HEADERS, path: text})
                self.assertEqual(status, 1, report)
                self.assertIn(where, report)
                self.assertIn(word, report)


# A kind's facts are its descriptor's: no case picks out a stage id, a dungeon id or a game type,
# named or not, outside the registries.
class id_cases(unittest.TestCase):
    def test_cases_on_other_things_and_in_the_registries_pass(self):
        status, report = run({
            "stages/g.cpp": "switch (in_kind) { case popup_enums::POPUP_BAN: return 1; case 34: return 2; }\n"
                            "switch (pets.get_state_using_dungeon_index(pet, in_dungeon_index)) { case 1: return 3; }\n"
                            "switch (in_stage_lv) { case 34: return 4; }\n"
                            "if (in_dungeon_index == static_cast<int32_t>(stage_enum::ID_DUNGEON_PVP)) return 5;\n",
            "common_lib/stage/stage_kind_registry.cpp": "switch (in_stage_id) { case stage_enum::ID_WORLD: return 1; }",
        })
        self.assertEqual(status, 0, report)

    def test_cases_on_stage_ids_dungeons_and_game_types_fail(self):
        cases = {
            "a stage id's constant under an alias of its header": (
                "using stages = common_lib::stage::stage_enum;\nswitch (static_cast<unsigned>(in_dungeon_index)) {\n"
                "  case stages::ID_DUNGEON_PVP:\n    return games::GAME_TYPE_DUNGEON_PVP;\n}", "a.cpp:3",
                "a case on ID_DUNGEON_PVP"),
            "a stage id's constant in a switch on another name": (
                "switch (x) {\n  case static_cast<int>(stage_enum::ID_WORLD): break;\n}", "a.cpp:2", "a case on ID_WORLD"),
            "a game type's constant": ("switch (t) { case game_enum::GAME_TYPE_DUNGEON_PVP: break; }", "a.cpp:1",
                                       "a case on GAME_TYPE_DUNGEON_PVP"),
            "a number case of a switch on the game type": (
                "switch (game_manager::getInstance().game_type()) {\n  case 13: break;\n}", "a.cpp:2",
                "a switch on game_manager::getInstance().game_type(), a game type"),
            "a case of a switch on a dungeon that is no id's number": (
                "switch (in_dungeon_index) {\n  case -1: return 0;\n}", "a.cpp:2", "a switch on in_dungeon_index, a stage id"),
        }
        for name, (text, where, word) in cases.items():
            with self.subTest(name):
                status, report = run({"contents/x/a.cpp": text})
                self.assertEqual(status, 1, report)
                self.assertIn(where, report)
                self.assertIn(word, report)

    def test_a_named_case_is_reported_once_and_a_nested_switchs_labels_are_its_own(self):
        status, report = run({"contents/x/a.cpp": (
            "switch (static_cast<unsigned>(in_stage_id)) {\n"
            "  case stage_enum::ID_WORLD:\n"
            "    switch (in_act) { case 28: return 7; }\n"
            "}\n")})
        self.assertEqual(status, 1, report)
        self.assertEqual(report.count("a.cpp:"), 1, report)
        self.assertIn("a.cpp:2: a case on ID_WORLD", report)


if __name__ == "__main__":
    unittest.main()
