#!/usr/bin/env python3
"""Runs scripts/check-game-layers on small source trees and checks what it reports."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check-game-layers")


def run(files, debt=""):
    """Exit status and report of the check on a tree of {path under src/: [included paths]}."""
    with tempfile.TemporaryDirectory() as root:
        os.makedirs(os.path.join(root, "scripts"))
        shutil.copy(SCRIPT, os.path.join(root, "scripts", "check-game-layers"))
        with open(os.path.join(root, "scripts", "game-layer-debt.txt"), "w", encoding="utf-8") as f:
            f.write(debt)
        for path, includes in files.items():
            full = os.path.join(root, "src", path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write("".join(f'#include "{inc}"\n' for inc in includes))
        done = subprocess.run([sys.executable, os.path.join(root, "scripts", "check-game-layers")],
                              capture_output=True, text=True)
        return done.returncode, done.stderr


UNIT = "obj/unit/unit.h"
MONSTER = "obj/monster/logic/util/monster_manager.h"
SKILL_RECORD = "obj/unit/skill_record/skill_data.h"
SKILL_MANAGER = "contents/skill/logic/skill_manager.h"
DUNGEON = "contents/dungeon/logic/dungeon_manager.h"
DUNGEON_UI = "contents/dungeon/ui/dungeon_select/dungeon_select.h"
EXPEDITION = "contents/expedition/logic/info/expedition_info.h"
TUTORIAL = "tutorial/tutorial_manager.h"
STAGE = "stages/world/world.h"
STAGE_BASE = "stages/ingame_abstract/scene/bg_scene.h"
STORY = "stages/dungeon_story/stage_dungeon_story.h"
STAND_IN = "stages/stage_shell.h"
CORE = "logic/services/registry.h"
PET_LOGIC = "obj/pet/logic/pet_manager.h"
PET_UI = "obj/pet/ui/my_pet_list.h"
HERO_UI = "obj/hero/ui/hero.h"


EQUIPMENT_API = "contents/equipment/api/equipment_screens.h"

class sub_layers(unittest.TestCase):
    def test_a_features_api_is_open_to_every_game_file_and_reaches_no_feature(self):
        tree = {p: [] for p in (UNIT, EQUIPMENT_API, DUNGEON, PET_LOGIC)}
        tree.update({
            "obj/pet/logic/util/util_stat.cpp": [EQUIPMENT_API, PET_LOGIC],
            "contents/pet/ui/pet_card.cpp": [EQUIPMENT_API],
            "contents/dungeon/logic/dungeon_manager.cpp": [EQUIPMENT_API, DUNGEON],
            "contents/equipment/api/ring_pet_screens.h": [EQUIPMENT_API, UNIT],
        })
        self.assertEqual(run(tree)[0], 0, run(tree)[1])
        tree["contents/equipment/api/ring_pet_screens.h"] = [DUNGEON]
        status, report = run(tree)
        self.assertEqual(status, 1)
        self.assertIn("feature-api -> feature-logic", report)

    def test_includes_down_the_layers_pass(self):
        base = {p: [] for p in (UNIT, MONSTER, SKILL_RECORD, SKILL_MANAGER, DUNGEON, TUTORIAL, CORE, STAGE,
                                STAGE_BASE, STAND_IN, PET_LOGIC, PET_UI, HERO_UI)}
        tree = dict(base)
        tree.update({
            "obj/monster/ui/monster.cpp": [UNIT, SKILL_RECORD, MONSTER],
            "obj/unit/unit.cpp": [UNIT, SKILL_RECORD, CORE],
            # A unit kind's screens on its own logic, its installer on both.
            "obj/pet/ui/my_pet_list.cpp": [PET_UI, PET_LOGIC, UNIT],
            "obj/pet/pet_installer.cpp": [PET_UI, PET_LOGIC],
            "contents/dungeon/ui/dungeon_select/dungeon_select.h": [DUNGEON, MONSTER, UNIT, PET_UI],
            "stages/world/world.cpp": [STAGE, DUNGEON_UI, TUTORIAL, MONSTER, STAGE_BASE, HERO_UI],
            # The stage base and the stand-ins are one layer, below every stage kind.
            "stages/ingame_abstract/scene/ui_scene.cpp": [STAGE_BASE, STAND_IN, DUNGEON_UI],
            "stages/dungeon_story/stage_dungeon_story.cpp": [STORY, STAGE_BASE, STAND_IN],
            "service_installer.cpp": [STAGE, STORY, DUNGEON, MONSTER, PET_UI],
        })
        status, report = run(tree)
        self.assertEqual(status, 0, report)

    def test_every_upward_or_sideways_include_is_listed(self):
        cases = [
            ("obj/unit/unit.cpp", MONSTER, "unit-core -> unit-kind-logic"),
            ("obj/team/my_team.cpp", PET_UI, "unit-core -> unit-kind-screens"),
            ("obj/team/my_team.cpp", SKILL_MANAGER, "unit-core -> feature-logic"),
            ("obj/monster/ui/monster.cpp", SKILL_MANAGER, "unit-kind-screens -> feature-logic"),
            ("obj/hero/logic/hero_info.cpp", TUTORIAL, "unit-kind-logic -> feature-logic"),
            ("obj/pet/logic/pet_manager.cpp", PET_UI, "unit-kind-logic -> unit-kind-screens"),
            ("obj/hero/ui/hero.cpp", PET_LOGIC, "unit kind hero -> unit kind pet"),
            ("obj/hero/hero_installer.cpp", PET_UI, "unit kind hero -> unit kind pet"),
            ("contents/dungeon/logic/dungeon_info.cpp", EXPEDITION, "feature dungeon -> feature expedition"),
            ("contents/dungeon/logic/dungeon_manager.cpp", DUNGEON_UI, "feature-logic -> feature-screens"),
            ("tutorial/tutorial_manager.cpp", DUNGEON, "feature tutorial -> feature dungeon"),
            ("contents/dungeon/ui/dungeon_select/item.cpp", STAGE, "feature-screens -> stage-kinds"),
            ("stages/ingame_abstract/dungeon_normal/stage.cpp", STORY, "stage-base -> stage-kinds"),
            ("stages/stage_shell.cpp", STAGE, "stage-base -> stage-kinds"),
            ("stages/dungeon_infinity/stage.cpp", STORY, "stage kind dungeon_infinity -> stage kind dungeon_story"),
            ("stages/world/world.cpp", "main_document.h", "stage-kinds -> entry"),
        ]
        for including, included, why in cases:
            with self.subTest(including=including):
                status, report = run({including: [included], included: []})
                self.assertEqual(status, 1)
                self.assertIn(f"src/{including}: includes {included} ({why})", report)

    def test_the_debt_list_covers_its_pairs_and_only_shrinks(self):
        tree = {"obj/unit/unit.cpp": [MONSTER], MONSTER: []}
        status, report = run(tree, f"# today's debt\nobj/unit/unit.cpp {MONSTER}\n")
        self.assertEqual(status, 0, report)
        # A listed pair that no longer occurs fails the check, so that it is removed.
        status, report = run({"obj/unit/unit.cpp": [UNIT], UNIT: []}, f"obj/unit/unit.cpp {MONSTER}\n")
        self.assertEqual(status, 1)
        self.assertIn(f"debt entry no longer needed (remove it): obj/unit/unit.cpp {MONSTER}", report)

    def test_files_outside_the_game_and_missing_headers_are_left_alone(self):
        tree = {"logic/battle/battle_manager.cpp": [MONSTER], MONSTER: [], "obj/unit/unit.cpp": ["obj/pet/gone.h"]}
        status, report = run(tree)
        self.assertEqual(status, 0, report)


if __name__ == "__main__":
    unittest.main()
