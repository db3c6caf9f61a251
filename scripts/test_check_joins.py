#!/usr/bin/env python3
"""Runs scripts/check-joins on small source trees and checks what it reports."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))

TAB = "contents/pvp/ui/pvp_select/obj/dungeon_tab"
# A window that places a tab part, whose help button declares its join and runs it at its tap; the
# popup manager with its message box; the shop's manager and service, whose show a part could call;
# a lobby menu and a battle bar's button, which show their windows outside any window.
BASE = {
    "platform/display/display_object_container.h": "class display_object_container : public display_object {};",
    "ui/popup/gpu/popup.h": '#include "platform/display/display_object_container.h"\n'
                            "class popup : public platform::display_object_container {\n"
                            "  bool open_joined(const std::string& in_name);\n};\n"
                            "bool open_joined(const platform::display_object& in_from, const std::string& in_name);",
    "ui/popup/gpu/popup.cpp": '#include "ui/popup/gpu/popup.h"\n'
                              "bool popup::open_joined(const std::string& in_name) {\n"
                              "  popup_manager::getInstance().show(opens, arg);\n  return true;\n}\n"
                              "bool open_joined(const platform::display_object& in_from, const std::string& in_name) {\n"
                              "  return window->open_joined(in_name);\n}\n",
    "ui/popup/gpu/popup_manager.cpp": "bool popup_manager::show_common_confirm_popup(const std::string& in_msg) {\n"
                                      "  return show(popup_enums::POPUP_COMMON_CONFIRM, std::any(in_msg));\n}\n",
    "contents/pvp/ui/pvp_select/pvp_select.h": '#include "ui/popup/gpu/popup.h"\n'
                                               "class pvp_select : public ::vesk::ui::popup::gpu::popup {\n"
                                               "  void init_contents() override;\n};",
    "contents/pvp/ui/pvp_select/pvp_select.cpp": '#include "contents/pvp/ui/pvp_select/pvp_select.h"\n'
                                                 f'#include "{TAB}.h"\n'
                                                 "void pvp_select::init_contents() {\n"
                                                 "  tab_ = platform::make_node<obj::dungeon_tab>();\n  add_child(tab_);\n"
                                                 '  join_opener("arena_help", [this] { return tab_->btn_help(); }, '
                                                 "popup_enums::POPUP_PVP_HELP);\n}\n"
                                                 "void pvp_select::show() { refresh(); }\n",
    TAB + ".h": '#include "platform/display/display_object_container.h"\n'
                "class dungeon_tab : public platform::display_object_container {\n"
                '  static constexpr const char* HELP_JOIN = "arena_help";\n'
                "  static constexpr unsigned HELP_OPENS = popup_enums::POPUP_PVP_HELP;\n"
                "  void init_help_btn();\n  void on_help();\n};",
    TAB + ".cpp": f'#include "{TAB}.h"\n'
                  "void dungeon_tab::init_help_btn() {\n"
                  "  btn_help_ = kit::init_text_btn(this, texture, [this](const auto&) { on_help(); });\n"
                  "  ::vesk::ui::popup::gpu::declare_join(*btn_help_, HELP_JOIN);\n}\n"
                  "void dungeon_tab::on_help() {\n  popups_util::play_click();\n@TAP@\n}\n",
    "contents/shop/logic/shop_manager.cpp": "bool shop_manager::show_shop(int32_t in_tab) {\n"
                                            "  return popup_manager::getInstance().show(popup_enums::POPUP_SHOP, "
                                            "std::any(in_tab));\n}\n",
    "logic/services/shop_service.h": "class shop_service {\n  virtual bool show_shop(int32_t in_tab) = 0;\n"
                                     "  virtual bool show_cost_shortage_popup(int32_t in_pay_type) = 0;\n};\n"
                                     "class null_shop_service : public shop_service {\n"
                                     "  bool show_shop(int32_t) override { return false; }\n"
                                     "  bool show_cost_shortage_popup(int32_t) override { return false; }\n};",
    "contents/shop/logic/shop_goods_service.cpp": "bool shop_goods_service::show_shop(int32_t in_tab) "
                                                  "{ return shop().show_shop(in_tab); }\n"
                                                  "bool shop_goods_service::show_cost_shortage_popup(int32_t in_pay_type) "
                                                  "{ return shop().show_cost_shortage_popup(in_pay_type); }",
    # The shortage's message, whose close opens the shop; the shop's manager hands it on.
    "contents/shop/logic/util/util_cost_shortage.cpp":
        "bool util_cost_shortage::show_shortage(const char* in_key, int32_t in_tab) {\n"
        "  std::function<void()> open = [in_tab] { (void)shop_manager::getInstance().show_shop(in_tab); };\n"
        "  return logic::services::popups().show_popup(popup_enums::POPUP_COMMON, in_key, \"\", open);\n}\n"
        "bool util_cost_shortage::show_cost_shortage_popup(int32_t in_pay_type) const {\n"
        "  return show_shortage(\"NOT_ENOUGH_RUBY\", 1);\n}\n",
    "contents/shop/logic/shop_manager.h": "class shop_manager {\n  std::unique_ptr<util::util_cost_shortage> "
                                          "util_cost_shortage_;\n};",
    "contents/shop/logic/shop_manager_shortage.cpp":
        '#include "contents/shop/logic/shop_manager.h"\n'
        "bool shop_manager::show_cost_shortage_popup(int32_t in_pay_type) const {\n"
        "  return util_cost_shortage_->show_cost_shortage_popup(in_pay_type);\n}\n",
    # A reward's detail, shown by a helper of its file whose name every window's show shares.
    "obj/reward/logic/util/util_popup.cpp":
        "namespace {\nbool show(unsigned in_kind) {\n"
        "  return ::vesk::ui::popup::gpu::popup_manager::getInstance().show(in_kind);\n}\n}  // namespace\n"
        "bool util_popup::show_detail_popup(int32_t in_index) const {\n"
        "  return show(popup_enums::POPUP_MATERIAL_BRIEF);\n}\n",
    "obj/reward/logic/reward_manager.h": "class reward_manager {\n  std::unique_ptr<util::util_popup> util_popup_;\n};",
    "obj/reward/logic/reward_manager.cpp": '#include "obj/reward/logic/reward_manager.h"\n'
                                           "bool reward_manager::show_detail_popup(int32_t in_index) const {\n"
                                           "  return util_popup_->show_detail_popup(in_index);\n}\n",
    # A helper of the PvP rules whose name the tab's own tap shares.
    "contents/pvp/logic/pvp_rules.cpp": "void pvp_rules::on_help() {\n"
                                        "  popup_manager::getInstance().show(popup_enums::POPUP_PVP_HELP);\n}\n",
    "stages/world/game_ui/menu/menu_shop.cpp": "void menu_shop::onClick() { (void)logic::services::shop().show_shop(0); }",
    "stages/ingame_abstract/game_ui/hud/btn_reward_box.cpp":
        "void btn_reward_box::on_click() { logic::services::popups().show(popup_enums::POPUP_REWARD_BOX_INVEN); }",
}
JOINED = "  (void)::vesk::ui::popup::gpu::open_joined(*this, HELP_JOIN);"


def run(extra=None, answers=None, tap=JOINED):
    """Exit status and report of the check on BASE, with the help button's tap, plus extra ({path:
    text}, None removes) and the answers list."""
    with tempfile.TemporaryDirectory() as root:
        os.makedirs(os.path.join(root, "scripts"))
        for script in ("check-joins", "check-openers"):
            shutil.copy(os.path.join(HERE, script), os.path.join(root, "scripts", script))
        if answers is not None:
            with open(os.path.join(root, "scripts", "join-answers.txt"), "w", encoding="utf-8") as f:
                f.write(answers)
        tree = {**BASE, TAB + ".cpp": BASE[TAB + ".cpp"].replace("@TAP@", tap), **(extra or {})}
        for path, text in tree.items():
            if text is None:
                continue
            full = os.path.join(root, "src", path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
        done = subprocess.run([sys.executable, os.path.join(root, "scripts", "check-joins")], capture_output=True,
                              text=True)
        return done.returncode, done.stdout + done.stderr


class shows(unittest.TestCase):
    def test_a_window_shown_from_inside_a_window_other_than_through_a_join_is_named_by_file_and_line(self):
        at = f"src/{TAB}.cpp:8: dungeon_tab::on_help shows "
        cases = {
            # A plain show is told to join; a show on top to join with the on-top mark.
            "the popup manager's show": ("  popup_manager::getInstance().show(popup_enums::POPUP_PVP_HELP);",
                                         at + "POPUP_PVP_HELP itself; a button inside a window opens its window "
                                         "through the window's join (join_opener, and open_joined at the tap)"),
            "the popup manager's show of its class's OPENS constant": (
                "  popup_manager::getInstance().show(HELP_OPENS);", at + "POPUP_PVP_HELP itself"),
            "the popup service's show": ("  (void)logic::services::popups().show(POPUP_PVP_HELP, nlohmann::json{});",
                                         at + "POPUP_PVP_HELP itself"),
            "the popup manager's show on top": ("  (void)popup_manager::getInstance().show_on_top(POPUP_PVP_HELP);",
                                                at + "POPUP_PVP_HELP itself; a button inside a window opens its "
                                                "window on top through the window's join marked open_on_top "
                                                "(join_opener, then open_on_top(name), and open_joined at the tap)"),
            "the popup manager's arrival": ("  (void)popup_manager::getInstance().show_arrival(POPUP_PVP_HELP);",
                                            at + "POPUP_PVP_HELP itself"),
            "the popup service's arrival": (
                "  (void)logic::services::popups().show_arrival(POPUP_PVP_HELP, nlohmann::json{});",
                at + "POPUP_PVP_HELP itself"),
            "a name bound to the manager, of a kind it holds": (
                "  auto& popups = ::vesk::ui::popup::gpu::popup_manager::getInstance();\n  popups.show(kind_);",
                f"src/{TAB}.cpp:9: dungeon_tab::on_help shows kind_ itself"),
            "a manager's show": ("  (void)shop_manager::getInstance().show_shop(2);", at + "show_shop itself"),
            # The service's adapter hands on to the manager; its null stand-in calls nothing.
            "a service's show": ("  (void)logic::services::shop().show_shop(2);", at + "show_shop itself"),
            "a message box no answer lists": ("  popup_manager::getInstance().show_common_confirm_popup(\"?\");",
                                              at + "show_common_confirm_popup itself"),
            "the popup service's show_popup": ('  (void)logic::services::popups().show_popup(HELP_OPENS, "", "", nullptr);',
                                               at + "POPUP_PVP_HELP itself"),
            # Through the manager's member, to a helper of its file named as every window's show.
            "a reward's detail": ("  (void)reward_manager::getInstance().show_detail_popup(3);",
                                  at + "show_detail_popup itself, which shows POPUP_MATERIAL_BRIEF"),
            # The tap's own name, which shows nothing where the tab defines it.
            "a helper of another class named as the tap": ("  pvp_rules::getInstance().on_help();",
                                                           at + "on_help itself, which shows POPUP_PVP_HELP"),
            # Through the service, its adapter and the manager, to the message and the shop its
            # close opens.
            "the shortage": ("  (void)logic::services::shop().show_cost_shortage_popup(1);",
                             at + "show_cost_shortage_popup itself, which shows POPUP_COMMON, POPUP_SHOP"),
        }
        status, report = run()
        self.assertEqual(status, 0, report)
        for name, (tap, fault) in cases.items():
            with self.subTest(name):
                status, report = run(tap=tap)
                self.assertEqual(status, 1, report)
                self.assertIn(fault, report)

    def test_the_code_inside_a_window_is_the_windows_and_that_of_the_parts_it_makes(self):
        show = "popup_manager::getInstance().show(popup_enums::POPUP_PVP_HELP);"
        window = "contents/pvp/ui/pvp_select/pvp_select.cpp"
        api = "contents/dungeon/api/party_screens.h"
        # Classes outside the screens' folders, so that only a window's make brings them in.
        panel = "obj/party/ui/party_overview"
        through_api = {
            window: BASE[window].replace("  add_child(tab_);", "  add_child(dungeon::api::parties().make_party_overview(1));"),
            api: "class party_screens {\n  virtual std::shared_ptr<party_panel> make_party_overview(int in_index) = 0;\n};",
            "contents/dungeon/dungeon_installer.cpp":
                f'#include "{panel}.h"\n'
                "struct party_screens_adapter : party_screens {\n"
                "  std::shared_ptr<party_panel> make_party_overview(int in_index) override {\n"
                "    return party_overview::create(in_index);\n  }\n};",
            panel + ".h": '#include "platform/display/display_object_container.h"\n'
                          "class party_overview : public platform::display_object_container {\n  void on_change();\n};",
        }
        # A framed base on the popup base, a feature's alias of it (or of the popup base), and a
        # window on the alias.
        brief = "contents/equipment/ui/brief/brief"
        framed = {"ui/common/framed_popup.h": '#include "ui/popup/gpu/popup.h"\n'
                  "class framed_popup : public ::vesk::ui::popup::gpu::popup {};",
                  brief + ".h": '#include "contents/equipment/ui/screen_popup.h"\n'
                  "class brief : public screen_popup {\n  void on_tap();\n};",
                  brief + ".cpp": f'#include "{brief}.h"\nvoid brief::on_tap() {{\n  ' + show + "\n}\n"}
        aliases = {
            "using": 'using screen_popup = ::vesk::ui::common::framed_popup;',
            "typedef": "typedef ::vesk::ui::popup::gpu::popup screen_popup;",
        }
        # A generic maker: a function template that makes the class its call names.
        spawn = {"ui/common/spawn_part.h": "template <class T, class... A>\n"
                 "std::shared_ptr<T> spawn_part(A&&... in_args) {\n"
                 "  auto part = platform::make_node<T>(std::forward<A>(in_args)...);\n  part->init();\n"
                 "  return part;\n}\n"}
        cases = {
            **{f"a window on its base through a {how} alias": (
                {**framed, "contents/equipment/ui/screen_popup.h": '#include "ui/common/framed_popup.h"\n' + alias},
                f"src/{brief}.cpp:3: brief::on_tap shows POPUP_PVP_HELP itself") for how, alias in aliases.items()},
            "a part made through a generic maker": (
                {**spawn, window: BASE[window].replace("  add_child(tab_);",
                                                       "  add_child(ui::common::spawn_part<help_row>(atlas_));"),
                 "obj/pvp/ui/help_row.h": '#include "platform/display/display_object_container.h"\n'
                 "class help_row : public platform::display_object_container {};",
                 "obj/pvp/ui/help_row.cpp": '#include "obj/pvp/ui/help_row.h"\n'
                 "void help_row::on_tap() {\n  " + show + "\n}\n"},
                "src/obj/pvp/ui/help_row.cpp:3: help_row::on_tap shows POPUP_PVP_HELP itself"),
            "a window's own member": ({window: BASE[window] + "void pvp_select::on_rules() {\n  " + show + "\n}\n"},
                                      f"src/{window}:10: pvp_select::on_rules shows POPUP_PVP_HELP itself"),
            "a part a part makes": (
                {"obj/pvp/ui/help_row.h": '#include "platform/display/display_object_container.h"\n'
                 "class help_row : public platform::display_object_container {};",
                 TAB + "_rows.cpp": f'#include "{TAB}.h"\n#include "obj/pvp/ui/help_row.h"\n'
                 "void dungeon_tab::init_rows() { add_child(help_row::create()); }\n",
                 "obj/pvp/ui/help_row.cpp": '#include "obj/pvp/ui/help_row.h"\n'
                 "void help_row::on_tap() {\n  " + show + "\n}\n"},
                "src/obj/pvp/ui/help_row.cpp:3: help_row::on_tap shows POPUP_PVP_HELP itself"),
            "a part made through another feature's maker": (
                {**through_api, panel + ".cpp": f'#include "{panel}.h"\n'
                 "void party_overview::on_change() {\n  " + show + "\n}\n"},
                f"src/{panel}.cpp:3: party_overview::on_change shows POPUP_PVP_HELP itself"),
            # A class of the screens' folders that no code makes by name (a row a registry makes)
            # is the windows'; one that a stage makes is not, nor its namesake a window makes.
            "a screens' class nothing makes by name": (
                {"contents/pet/ui/grid/tile.h": '#include "platform/display/display_object_container.h"\n'
                 "class tile : public platform::display_object_container {};",
                 "contents/pet/ui/grid/tile.cpp": '#include "contents/pet/ui/grid/tile.h"\n'
                 "void tile::on_tap() {\n  " + show + "\n}\n"},
                "src/contents/pet/ui/grid/tile.cpp:3: tile::on_tap shows POPUP_PVP_HELP itself"),
            "a namesake a stage makes": (
                {"contents/lobby/party_overview.h": '#include "platform/display/display_object_container.h"\n'
                 "class party_overview : public platform::display_object_container {};",
                 "contents/lobby/party_overview.cpp": '#include "contents/lobby/party_overview.h"\n'
                 "void party_overview::on_change() {\n  " + show + "\n}\n",
                 "stages/world/scene/ui_scene.cpp": '#include "contents/lobby/party_overview.h"\n'
                 "void ui_scene::init() { party_ = contents::lobby::party_overview::create(); }",
                 "stages/world/scene/ui_scene.h": '#include "platform/display/display_object_container.h"\n'
                 "class ui_scene : public platform::display_object_container {};",
                 **through_api}, None),
            # The code of a part's base runs in the part.
            "a part's base": (
                {TAB + ".h": BASE[TAB + ".h"].replace("platform::display_object_container {",
                                                      "obj::ui::tab_base {").replace(
                    "#include", '#include "obj/ui/tab_base.h"\n#include', 1),
                 "obj/ui/tab_base.h": '#include "platform/display/display_object_container.h"\n'
                 "class tab_base : public platform::display_object_container {};",
                 "obj/ui/tab_base.cpp": '#include "obj/ui/tab_base.h"\n'
                 "void tab_base::on_rules() {\n  " + show + "\n}\n"},
                "src/obj/ui/tab_base.cpp:3: tab_base::on_rules shows POPUP_PVP_HELP itself"),
        }
        for name, (extra, fault) in cases.items():
            with self.subTest(name):
                status, report = run(extra)
                self.assertEqual(status, 1 if fault else 0, report)
                if fault:
                    self.assertIn(fault, report)

    def test_an_answer_passes_listed_with_its_reason_and_a_stale_one_fails(self):
        box = '  popup_manager::getInstance().show_common_confirm_popup("?");'
        site = f"{TAB}.cpp dungeon_tab::on_help POPUP_PVP_HELP"
        shown = "  popup_manager::getInstance().show(popup_enums::POPUP_PVP_HELP);"
        shortage = "  (void)logic::services::shop().show_cost_shortage_popup(1);"
        function = "function util_cost_shortage::show_shortage"
        stale = "listed answer no longer shown from inside a window: "
        remove = ", or remove its line from scripts/join-answers.txt"
        cases = {
            "a message box's kind": (box, "kind POPUP_COMMON_CONFIRM  # a message box\n", None),
            "a call": (shown, site + "  # the rules a step brings\n", None),
            "a function, whose shop and message answer wherever it is called": (
                shortage, function + "  # a payment short\n", None),
            "the function's message alone, its shop not listed": (
                shortage, "kind POPUP_COMMON  # a message box\n",
                "show_cost_shortage_popup itself, which shows POPUP_SHOP;"),
            "a call listed without its reason": (shown, site + "\n", "needs"),
            "a call no longer made": (JOINED, site + "  # the rules a step brings\n",
                                      stale + site + "; bring back the show of POPUP_PVP_HELP in dungeon_tab::on_help "
                                      f"(src/{TAB}.cpp)" + remove),
            "a function no longer called": (JOINED, function + "  # a payment short\n",
                                            stale + function + "; bring back a call of "
                                            "util_cost_shortage::show_shortage from inside a window" + remove),
            "a kind no longer shown": (JOINED, "kind POPUP_COMMON_CONFIRM  # a message box\n",
                                       stale + "kind POPUP_COMMON_CONFIRM; bring back a show of POPUP_COMMON_CONFIRM "
                                       "from inside a window" + remove),
            # A removed window's answer: nothing to bring back.
            "a call in a file that is gone": (
                JOINED, "contents/gone/gone.cpp gone::on_tap POPUP_PVP_HELP  # the rules a step brings\n",
                stale + "contents/gone/gone.cpp gone::on_tap POPUP_PVP_HELP; its file src/contents/gone/gone.cpp "
                "is gone: remove its line from scripts/join-answers.txt"),
        }
        for name, (tap, answers, fault) in cases.items():
            with self.subTest(name):
                status, report = run(tap=tap, answers=answers)
                self.assertEqual(status, 1 if fault else 0, report)
                if fault == "needs":
                    self.assertIn("with its reason after a #: " + site, report)
                elif fault:
                    self.assertIn(fault, report)
                if fault and "is gone" in fault:
                    self.assertNotIn("bring back", report)


class declarations(unittest.TestCase):
    def test_a_tap_whose_join_name_nothing_declares_is_named(self):
        fault = f"src/{TAB}.cpp:{{}}: dungeon_tab::on_help runs the join {{}} through open_joined, but no declare_join"
        rules = "  ::vesk::ui::popup::gpu::open_joined(*this, RULES_JOIN);"
        with_rules = {TAB + ".h": BASE[TAB + ".h"].replace(
            "  void init", '  static constexpr const char* RULES_JOIN = "arena_rules";\n  void init', 1)}
        undeclared = BASE[TAB + ".cpp"].replace("  ::vesk::ui::popup::gpu::declare_join(*btn_help_, HELP_JOIN);\n", "")
        pet = {
            "contents/pet/pet_manage/pet_manage.h": '#include "ui/popup/gpu/popup.h"\n'
            "class pet_manage : public ::vesk::ui::popup::gpu::popup {\n  void place_rules();\n};",
            "contents/pet/pet_manage/pet_manage.cpp":
                '#include "contents/pet/pet_manage/pet_manage.h"\n'
                '#include "contents/pet/contents/rules/pet_rules_tab.h"\n'
                "void pet_manage::place_rules() { add_child(platform::make_node<pet_rules_tab>()); }",
            "contents/pet/contents/rules/pet_rules_tab.h":
                '#include "platform/display/display_object_container.h"\n'
                "class pet_rules_tab : public platform::display_object_container {\n  void init();\n};",
            "contents/pet/contents/rules/pet_rules_tab.cpp":
                '#include "contents/pet/contents/rules/pet_rules_tab.h"\n'
                'void pet_rules_tab::init() { ::vesk::ui::popup::gpu::declare_join(*btn_, "pet_rules"); }'}
        window = "contents/pvp/ui/pvp_select/pvp_select.cpp"
        spawned = {"ui/common/spawn_part.h": "template <class T>\nstd::shared_ptr<T> spawn_part() {\n"
                   "  return platform::make_node<T>();\n}\n",
                   window: BASE[window].replace("platform::make_node<obj::dungeon_tab>()",
                                                "ui::common::spawn_part<obj::dungeon_tab>()")}
        cases = {
            "a literal": ('  ::vesk::ui::popup::gpu::open_joined(*this, "arena_rules");', {}, '"arena_rules"', 8),
            "the literal the declared constant holds": (
                '  ::vesk::ui::popup::gpu::open_joined(*this, "arena_help");', {}, None, 0),
            "a constant of its class that nothing declares": (rules, with_rules, "RULES_JOIN", 8),
            # Another class declares a constant of the same name and another text.
            "a constant whose namesake another class declares": (rules, {
                **with_rules,
                "contents/pvp/ui/pvp_select/obj/party_tab.h":
                    '#include "platform/display/display_object_container.h"\n'
                    "class party_tab : public platform::display_object_container {\n"
                    '  static constexpr const char* RULES_JOIN = "party_rules";\n};',
                "contents/pvp/ui/pvp_select/obj/party_tab.cpp":
                    '#include "contents/pvp/ui/pvp_select/obj/party_tab.h"\n'
                    "void party_tab::init() { ::vesk::ui::popup::gpu::declare_join(*btn_, RULES_JOIN); }"},
                "RULES_JOIN", 8),
            "the declaration left out": (JOINED, {TAB + ".cpp": undeclared.replace("@TAP@", JOINED)}, "HELP_JOIN", 7),
            # The pet window's part declares the name; the tab's window does not.
            "a name only another window declares": (
                '  ::vesk::ui::popup::gpu::open_joined(*this, "pet_rules");', pet, '"pet_rules"', 8),
            # The tab made through a generic maker is still its window's part, no part of any window.
            "a name only another window declares, the tap's part made through a generic maker": (
                '  ::vesk::ui::popup::gpu::open_joined(*this, "pet_rules");', {**pet, **spawned}, '"pet_rules"', 8),
            "a declared name, the tap's part made through a generic maker": (JOINED, spawned, None, 0),
            "either branch of a choice": (
                '  ::vesk::ui::popup::gpu::open_joined(*this, in_is_help ? HELP_JOIN : "arena_rules");', {},
                'in_is_help ? HELP_JOIN : "arena_rules"', 8),
            # A window's own member runs the joins of its own buttons, which declare nothing.
            "a window's own join": ('  open_joined("arena_rules");', {}, None, 0),
        }
        for name, (tap, extra, expr, line) in cases.items():
            with self.subTest(name):
                status, report = run(extra, tap=tap)
                self.assertEqual(status, 1 if expr else 0, report)
                if expr:
                    self.assertIn(fault.format(line, expr), report)

    def test_a_name_given_through_a_parameter_a_local_or_a_list_is_read_where_it_is_given(self):
        open_for = ("void dungeon_tab::open_for(const char* in_join) {\n"
                    "  (void)::vesk::ui::popup::gpu::open_joined(*this, in_join);")
        grid = "contents/pet/contents/pet_grid/grid_page.cpp"
        grid_code = ("void grid_page::build(const make_data& data) {\n"
                     "  for (const auto& name : data.joins) ::vesk::ui::popup::gpu::declare_join(*list_obj_, name);\n}\n"
                     "void grid_page::open_tapped(int32_t in_pet, const char* in_join) const {\n"
                     "  (void)::vesk::ui::popup::gpu::open_joined(*this, in_join);\n}\n")
        choice = ('static constexpr const char* TILE_JOIN = "pet_tile";\n'
                  "make_data choice::entries() {\n"
                  "  out.on_tap = [](const choice& in_self, int32_t in_pet) { in_self.open_tapped(in_pet, TILE_JOIN); };\n"
                  "  out.joins = {@JOINS@};\n  return out;\n}\n")
        cases = {
            "a parameter given a declared constant": ("  open_for(HELP_JOIN);\n}\n" + open_for, {}, None),
            "a parameter given a stray literal": ('  open_for("arena_rules");\n}\n' + open_for, {},
                                                  "dungeon_tab::open_for runs the join in_join"),
            "a local set to the declaring function": (
                "}\nvoid dungeon_tab::init_rules() {\n  const char* join = rules_join();\n"
                "  ::vesk::ui::popup::gpu::declare_join(*btn_rules_, join);\n}\n"
                "void dungeon_tab::on_rules() {\n  (void)::vesk::ui::popup::gpu::open_joined(*this, rules_join());\n", {},
                None),
            "a grid's listed joins": (JOINED, {grid: grid_code, "contents/pet/choice.cpp":
                                               choice.replace("@JOINS@", "TILE_JOIN")}, None),
            "a grid's joins without the tapped one": (
                JOINED, {grid: grid_code, "contents/pet/choice.cpp": choice.replace("@JOINS@", "")},
                "grid_page::open_tapped runs the join in_join"),
        }
        for name, (tap, extra, fault) in cases.items():
            with self.subTest(name):
                status, report = run(extra, tap=tap)
                self.assertEqual(status, 1 if fault else 0, report)
                if fault:
                    self.assertIn(fault, report)


if __name__ == "__main__":
    unittest.main()
