#!/usr/bin/env python3
"""Runs scripts/check-openers on small source trees and checks what it reports."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check-openers")

# Two windows of one feature, one of another, and two stage kinds with their ids and game type.
BASE = {
    "common_lib/popup/popup_enums.h": "#define VESK_POPUP_KINDS(X) X(POPUP_CARD, 1) X(POPUP_BRIEF, 2) X(POPUP_SHOP, 3)",
    # Each window registers its kind in its own source; the PvP card, declared beside the
    # card, registers beside it.
    "contents/pet/card/pet_card.h": "class pet_card {};\nclass pet_card_pvp : public pet_card {};",
    "contents/pet/card/pet_card_kinds.cpp": "VESK_POPUP_WINDOW(POPUP_CARD, .make = make_window<pet_card>, .layer = 3)\n"
                                            "VESK_POPUP_WINDOW(POPUP_CARD_PVP,\n"
                                            "                  .make = make_window<card::pet_card_pvp>, .layer = 3)\n",
    "contents/pet/card/pet_card.cpp": "void f() { popups().show(popup_enums::POPUP_CARD); }",
    "contents/pet/card/row.cpp": "void g() { popups().show(POPUP_CARD, std::any(1)); }",
    "contents/pet/brief/pet_brief.h": "class pet_brief;",
    "contents/pet/brief/pet_brief.cpp": "VESK_POPUP_WINDOW(\n    POPUP_BRIEF, .make = make_window<pet_brief>)",
    "contents/shop/ui/shop.h": "class shop;",
    "contents/shop/ui/shop.cpp": "VESK_POPUP_WINDOW(POPUP_SHOP, .make = [](int) -> std::shared_ptr<popup> {\n"
                                 "  return make_node<shop>(); })",
    "common_lib/stage/stage_enum.h": "#define VESK_STAGE_IDS(X) \\\n  X(ID_WORLD, 1) \\\n  X(ID_DUNGEON_FIRE, 25)\n",
    "logic/game/game_enum.h": "static constexpr int GAME_TYPE_DUNGEON_FIRE = 4;",
    "stages/world/stage_world.h": "class stage_world;",
    "stages/dungeon_fire/stage_dungeon_fire.h": "class stage_dungeon_fire;",
    "stages/dungeon_fire/stage_dungeon_fire.cpp": "VESK_STAGE_KIND(ID_DUNGEON_FIRE, .game_type = 4,\n"
                                                  "                .make = []() { return stage_dungeon_fire::create(); })",
    "stages/dungeon_fire/controller.cpp": "void h() { stages().change_stage(stage_enum::ID_WORLD); }",
    # The fixtures' functions are called, so that what they show is reached.
    "main.cpp": "int main() { f(); g(); h(); m(); s(); e(); p(); a(); o(); r(); init(); init_btns(); }",
}


def run(extra, exceptions=None, args=()):
    """Exit status and report of the check on BASE plus extra ({path: text}, None removes)."""
    with tempfile.TemporaryDirectory() as root:
        os.makedirs(os.path.join(root, "scripts"))
        shutil.copy(SCRIPT, os.path.join(root, "scripts", "check-openers"))
        if exceptions is not None:
            with open(os.path.join(root, "scripts", "opener-exceptions.txt"), "w", encoding="utf-8") as f:
                f.write(exceptions)
        for path, text in {**BASE, **extra}.items():
            if text is None:
                continue
            full = os.path.join(root, "src", path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
        done = subprocess.run([sys.executable, os.path.join(root, "scripts", "check-openers"), *args],
                              capture_output=True, text=True)
        return done.returncode, done.stdout + done.stderr


OPENED = {
    "contents/shop/ui/menu.cpp": "void m() { open_popup(popup_enums::POPUP_SHOP); }",
    "contents/pet/pet_manager.cpp": "bool s() {\n  return popups().show(\n      static_cast<int>(popup_enums::POPUP_CARD), 1);\n}",
    "contents/pet/card/pet_card.cpp": "void f() { unsigned kind = POPUP_BRIEF; popups().show(kind); }",
    "stages/world/btn.cpp": "void e() { game.set_game_type(game_enum::GAME_TYPE_DUNGEON_FIRE); }",
    # The PvP card, declared beside the card, opened from the PvP screen.
    "contents/pvp/ui/pvp_home.cpp": "void p() { popups().show(POPUP_CARD_PVP); }",
}


class openers(unittest.TestCase):
    def test_every_window_and_stage_with_an_opener_passes(self):
        status, report = run(OPENED)
        self.assertEqual(status, 0, report)

    def test_a_kind_named_only_by_its_own_files_queries_or_closes_is_unopened(self):
        cases = {
            "opened only from its own folder": ("contents/pet/pet_manager.cpp", None, "popup POPUP_CARD"),
            "asked about and hidden only": (
                "contents/pet/pet_manager.cpp",
                "void q() { if (popups().is_show(POPUP_CARD)) popups().hide(popup_enums::POPUP_CARD); }\n"
                "bool c(int k) { return k == popup_enums::POPUP_CARD; }\n"
                "void w() { for (unsigned kind : {popup_enums::POPUP_SHOP, popup_enums::POPUP_CARD}) wait(kind); }\n"
                "void s(int k) { switch (k) { case popup_enums::POPUP_CARD: break; } }",
                "popup POPUP_CARD"),
            "opened by a neighbour window of the same folder's other kind": (
                "contents/pet/card/pet_card.cpp", "void f() {}", "popup POPUP_BRIEF"),
            "a lambda-registered window opened only by itself": (
                "contents/shop/ui/menu.cpp", None, "popup POPUP_SHOP"),
            "a stage entered by no one": ("stages/world/btn.cpp", None, "stage dungeon_fire"),
            "a window declared in another's header, opened by no one": (
                "contents/pvp/ui/pvp_home.cpp", None, "popup POPUP_CARD_PVP"),
        }
        for name, (path, text, key) in cases.items():
            with self.subTest(name):
                status, report = run({**OPENED, path: text})
                self.assertEqual(status, 1, report)
                self.assertIn("  " + key, report)

    def test_a_kind_registration_opens_nothing(self):
        # The PvP card's registration names it outside its own files (the card's kinds source
        # is no file of the PvP card), yet opens nothing; nor does a registration moved to
        # another feature's folder.
        status, report = run({**OPENED, "contents/pvp/ui/pvp_home.cpp": None})
        self.assertEqual(status, 1, report)
        self.assertIn("  popup POPUP_CARD_PVP", report)
        moved = {**OPENED, "contents/shop/ui/menu.cpp": None, "contents/shop/ui/shop.cpp": None,
                 "contents/pvp/ui/kinds.cpp": "VESK_POPUP_WINDOW(POPUP_SHOP, .make = make_window<ui::shop>)"}
        status, report = run(moved)
        self.assertEqual(status, 1, report)
        self.assertIn("  popup POPUP_SHOP", report)

    def test_a_window_made_through_a_generic_maker_or_named_through_an_alias_keeps_its_own_files(self):
        # The brief's registration makes it through a function template that makes the class its
        # call names, or names it through an alias; a row of its own folder opens nothing.
        spawn = ("template <class T>\nstd::shared_ptr<popup> spawn_window(int in_kind) {\n"
                 "  return make_node<T>(in_kind, true);\n}\n")
        makers = {
            "a generic maker": spawn + "VESK_POPUP_WINDOW(POPUP_BRIEF, .make = spawn_window<pet_brief>)",
            "an alias": "using brief_window = pet_brief;\nVESK_POPUP_WINDOW(POPUP_BRIEF, .make = make_window<brief_window>)",
        }
        for name, registration in makers.items():
            with self.subTest(name):
                tree = {**OPENED, "contents/pet/card/pet_card.cpp": "void f() {}",
                        "contents/pet/brief/pet_brief.cpp": registration,
                        "contents/pet/brief/brief_row.cpp": "void r() { popups().show(POPUP_BRIEF); }"}
                status, report = run(tree)
                self.assertEqual(status, 1, report)
                self.assertIn("  popup POPUP_BRIEF", report)
                tree["contents/pet/card/pet_card.cpp"] = OPENED["contents/pet/card/pet_card.cpp"]
                status, report = run(tree)
                self.assertEqual(status, 0, report)

    def test_stages_entered_by_number_or_own_constant(self):
        for text in ("void e() { stages().change_stage(25); }",
                     "constexpr int STAGE_FIRE = 25;\nvoid e() { stages().change_stage(STAGE_FIRE); }",
                     "constexpr int STAGE_FIRE = common_lib::stage::stage_enum::ID_DUNGEON_FIRE;\n"
                     "void e() { stages().change_stage(STAGE_FIRE); }"):
            with self.subTest(text):
                status, report = run({**OPENED, "stages/world/btn.cpp": text})
                self.assertEqual(status, 0, report)
        # A stage id naming the stage's records enters nothing; nor does the stage's own folder.
        status, report = run({**OPENED, "stages/world/btn.cpp":
                              "const auto dungeon = static_cast<int>(stage_enum::ID_DUNGEON_FIRE);"})
        self.assertEqual(status, 1, report)
        status, report = run({**OPENED, "stages/world/btn.cpp": None,
                              "stages/dungeon_fire/retry.cpp": "void r() { change_stage(ID_DUNGEON_FIRE); }"})
        self.assertEqual(status, 1, report)

    def test_the_registered_pairs_named_by_their_constants_give_the_game_types(self):
        named = {**OPENED, "stages/dungeon_fire/stage_dungeon_fire.cpp":
                 "VESK_STAGE_KIND(ID_DUNGEON_FIRE,\n    .game_type = game_enum::GAME_TYPE_DUNGEON_FIRE,\n"
                 "    .group = stage_group::dungeon, .make = nullptr)"}
        status, report = run(named)
        self.assertEqual(status, 0, report)
        status, report = run({**named, "stages/world/btn.cpp": None})
        self.assertEqual(status, 1, report)

    def test_a_side_dungeon_is_entered_by_its_registered_card_not_by_the_game_type_its_inside_names(self):
        base = "contents/dungeon/ui/dungeon_select/dungeon_special/list/contents/"
        inside = '#include "' + base + 'contents_abstract.h"\n'
        side = {**OPENED,
                "common_lib/stage/stage_enum.h": "#define VESK_STAGE_IDS(X) \\\n  X(ID_WORLD, 1) \\\n"
                                                 "  X(ID_DUNGEON_FIRE, 25) \\\n  X(ID_DUNGEON_ICE, 31)\n",
                "logic/game/game_enum.h": "static constexpr int GAME_TYPE_DUNGEON_FIRE = 4;\n"
                                          "static constexpr int GAME_TYPE_DUNGEON_ICE = 10;",
                "stages/dungeon_ice/stage_dungeon_ice.h": "class stage_dungeon_ice;",
                "stages/dungeon_ice/stage_dungeon_ice.cpp":
                    "VESK_STAGE_KIND(ID_DUNGEON_ICE, .game_type = game_enum::GAME_TYPE_DUNGEON_ICE)",
                base + "contents_abstract.h": "class contents_abstract { virtual int game_type() const = 0; };",
                base + "contents_ice.h": inside + "class contents_ice : public contents_abstract {\n"
                                         "  int game_type() const override { return game_enum::GAME_TYPE_DUNGEON_ICE; }\n};",
                base + "contents_ice.cpp": '#include "' + base + 'contents_ice.h"\n'
                                           "VESK_SIDE_DUNGEON_CARD(ID_DUNGEON_ICE, .order = 20,\n"
                                           "    .make = [](auto a, item* o, int32_t d) { return contents_ice::create(a, o, d); })\n"
                                           "int contents_ice::enter_type() { return GAME_TYPE_DUNGEON_ICE; }"}
        status, report = run(side)
        self.assertEqual(status, 0, report)
        # The registration left out: the inside's header and source still name the game type,
        # yet no screen shows the card.
        unregistered = {**side, base + "contents_ice.cpp": '#include "' + base + 'contents_ice.h"\n'
                                                           "int contents_ice::enter_type() { return GAME_TYPE_DUNGEON_ICE; }"}
        status, report = run(unregistered)
        self.assertEqual(status, 1, report)
        self.assertIn("  stage dungeon_ice", report)
        # Without a card, a tab's entry or a stage change enters it.
        for text in ("constexpr int types[] = {game_enum::GAME_TYPE_DUNGEON_ICE};",
                     "void e() { stages().change_stage(stage_enum::ID_DUNGEON_ICE); }"):
            with self.subTest(text):
                status, report = run({**unregistered, "contents/dungeon/ui/dungeon_select/tab_page.cpp": text})
                self.assertEqual(status, 0, report)

    def test_a_page_that_names_its_cards_ids_and_plays_their_registered_game_type_enters_them(self):
        page = "contents/dungeon/ui/dungeon_select/expedition/list/item.cpp"
        ids = "constexpr int32_t dungeons[] = {se::ID_DUNGEON_FIRE};\n"
        for plays in ("enter(converter_stage_id_game_type::getInstance().get_game_type(dungeon));",
                      "game.set_game_type(stage_kind_registry::game_type(dungeon));"):
            with self.subTest(plays):
                status, report = run({**OPENED, "stages/world/btn.cpp": None, page: ids + "void a() { " + plays + " }"})
                self.assertEqual(status, 0, report)
        # The ids named, but no game type played; or a game type looked up, but no id named.
        for text in (ids + "void a() { show(converter.get_game_type(dungeon)); }",
                     "void a() { enter(converter.get_game_type(dungeon)); }"):
            with self.subTest(text):
                status, report = run({**OPENED, "stages/world/btn.cpp": None, page: text})
                self.assertEqual(status, 1, report)
                self.assertIn("  stage dungeon_fire", report)

    def test_a_battle_hud_opens_a_window_only_through_a_button_a_bar_creates(self):
        hud = "stages/ingame_abstract/game_ui/hud/"
        made = {**OPENED, "contents/shop/ui/menu.cpp": None,
                hud + "hud_btm_abstract.cpp":
                    "void hud_btm_abstract::init_btn_shop() {\n"
                    "  btn_shop_ = make_plain_btn(\"hud/shop\", 1, 2, &hud_btm_abstract::on_shop);\n"
                    "  join_button({.name = \"shop\", .node = btn_shop_, .opens = popup_enums::POPUP_SHOP});\n}\n"
                    "void hud_btm_abstract::on_shop() { popups().show(popup_enums::POPUP_SHOP); }\n",
                "stages/dungeon_fire/game_ui/hud/hud_btm.cpp": "void hud_btm::init() {\n  init_btn_shop();\n}\n"}
        status, report = run(made)
        self.assertEqual(status, 0, report)
        # No bar calls the creator: the join and the tap handler naming the window open nothing; nor
        # does a bar outside a hud/ folder, on the bar's base through an alias.
        unjoined = {**made, "stages/dungeon_fire/game_ui/hud/hud_btm.cpp": "void hud_btm::init() {}\n"}
        aliased = {**unjoined,
                   "stages/dungeon_fire/game_ui/bar.h": "using bar_base = hud_btm_abstract;\n"
                                                        "class bar : public bar_base {};",
                   "stages/dungeon_fire/game_ui/bar.cpp": "void bar::init() { popups().show(popup_enums::POPUP_SHOP); }"}
        for tree in (unjoined, aliased):
            status, report = run(tree)
            self.assertEqual(status, 1, report)
            self.assertIn("  popup POPUP_SHOP", report)

    def test_a_window_opened_from_a_button_class_counts_only_where_a_window_makes_and_places_it(self):
        # A settings window whose row of button classes it makes and places through its own
        # placing helper; the credit button's tap opens the credits.
        opt = "ui/popups/option/"
        row = {**OPENED,
               "platform/display/display_object_container.h":
                   "class display_object_container : public display_object {};",
               opt + "btn/btn_abstract.h": "class btn_abstract : public platform::display_object_container {\n"
                                           " protected:\n  virtual void onClick() {}\n};",
               opt + "btn/btn_credit.h": '#include "ui/popups/option/btn/btn_abstract.h"\n'
                                         "class btn_credit : public btn_abstract {\n  void onClick() override;\n};",
               opt + "btn/btn_credit.cpp": '#include "ui/popups/option/btn/btn_credit.h"\n'
                                           "btn_credit::btn_credit() : btn_abstract(TYPE, \"btn_credit\") {}\n"
                                           "void btn_credit::onClick() {\n"
                                           "  popup_manager::getInstance().show(popup_enums::POPUP_DEVELOPER);\n}\n"
                                           # The button's own maker.
                                           "std::shared_ptr<btn_credit> btn_credit::create() {\n"
                                           "  auto b = platform::make_node<btn_credit>();\n  b->init();\n  return b;\n}\n",
               "ui/popups/developer/developer.h": "class developer;",
               "ui/popups/developer/developer.cpp": "VESK_POPUP_WINDOW(POPUP_DEVELOPER, .make = make_window<developer>)",
               opt + "option.h": "class option;",
               # A generic maker: a function template that makes the class its call names.
               opt + "btn/spawn_btn.h": "template <class T>\n"
                                        "std::shared_ptr<T> spawn_btn(const std::shared_ptr<texture_atlas>& in_atlas) {\n"
                                        "  auto b = platform::make_node<T>();\n  b->init(in_atlas);\n  return b;\n}\n",
               "stages/world/scene/ui_scene.cpp": "void o() { popups().show(POPUP_OPTION); }"}
        option = ('#include "ui/popups/option/option.h"\n#include "ui/popups/option/btn/btn_credit.h"\n'
                  "VESK_POPUP_WINDOW(POPUP_OPTION, .make = make_window<option>)\n"
                  "void option::init_btns() {\n  const double row_x = 40, row_y = 214;\n"
                  "  auto at = [&](int in_place) { return row_x + BTN_GAP * in_place; };\n@ROW@\n}\n"
                  "void option::place_btn(const std::shared_ptr<btn::btn_abstract>& in_btn, double in_x, double in_y) {\n"
                  "  in_btn->set_position(in_x, in_y);\n  group_->add_child(in_btn);\n}\n")
        cases = {
            "placed by the window's helper": (
                "  place_btn(btn::btn_abstract::make<btn::btn_credit>(atlas_), at(4), row_y);", 0),
            "kept in a member the window adds": (
                "  btn_credit_ = platform::make_node<btn::btn_credit>();\n  group_->add_child(btn_credit_);", 0),
            "made by its own create, kept and added": (
                "  btn_credit_ = btn::btn_credit::create();\n  add_child(btn_credit_);", 0),
            "made but never placed": ("  auto credit = btn::btn_abstract::make<btn::btn_credit>(atlas_);", 1),
            # Nothing outside the button makes it: its own create does not count.
            "its place line left out": ("", 1),
            "made through a generic maker and placed": (
                "  place_btn(spawn_btn<btn::btn_credit>(atlas_), at(4), row_y);", 0),
            # A join opens the window it names at the button's tap, whatever places the button.
            "joined": ('  join_opener("credit", nullptr, popup_enums::POPUP_DEVELOPER);', 0),
        }
        # The button names its window in its show call, or in a constant of its class that its
        # show call and its window's join read.
        declared = {**row,
                    opt + "btn/btn_credit.h": '#include "ui/popups/option/btn/btn_abstract.h"\n'
                                              "class btn_credit : public btn_abstract {\n"
                                              "  static constexpr unsigned OPENS = popup_enums::POPUP_DEVELOPER;\n"
                                              "  void onClick() override;\n};",
                    opt + "btn/btn_credit.cpp": row[opt + "btn/btn_credit.cpp"].replace(
                        "show(popup_enums::POPUP_DEVELOPER)", "show(OPENS)")}
        # The button on its base through an alias of it.
        aliased = {**row,
                   opt + "btn/btn_abstract.h": row[opt + "btn/btn_abstract.h"] + "\ntypedef btn_abstract btn_base;",
                   opt + "btn/btn_credit.h": row[opt + "btn/btn_credit.h"].replace("public btn_abstract", "public btn_base")}
        for named, tree in {"in its show call": row, "in its class's constant": declared,
                            "on an aliased base": aliased}.items():
            for name, (lines, status) in cases.items():
                with self.subTest(named=named, case=name):
                    got, report = run({**tree, opt + "option.cpp": option.replace("@ROW@", lines)})
                    self.assertEqual(got, status, report)
                    if status:
                        self.assertIn("  popup POPUP_DEVELOPER  (its opener is inside btn_credit", report)

    def test_a_show_counts_only_in_a_function_that_some_code_reaches(self):
        # The shop's manager shows it; the lobby's menu is the only one that could reach that.
        logic = {**OPENED, "contents/shop/ui/menu.cpp": None,
                 "contents/shop/logic/shop_manager.h": "class shop_manager {\n public:\n"
                                                       "  static shop_manager& getInstance();\n"
                                                       "  [[nodiscard]] bool show_shop(int in_tab) const;\n};",
                 "contents/shop/logic/shop_manager.cpp":
                     "bool shop_manager::show_shop(int in_tab) const {\n"
                     "  return popups().show(popup_enums::POPUP_SHOP, std::any(in_tab));\n}\n",
                 "contents/shop/ui/menu.h": "class menu : public tab {\n  void on_tap() override;\n};"}
        dead = "  popup POPUP_SHOP  (its only opener, shop_manager::show_shop, is called by nothing)"
        cases = {
            "called by nothing": ("", dead),
            "called from a reached function": (
                "void m() { (void)shop_manager::getInstance().show_shop(1); }", None),
            "passed as a callback by a reached function": (
                "void m() { weak_call(this, &shop_manager::show_shop); }", None),
            "called from an override that only its base's callers call": (
                "void menu::on_tap() {\n  if (shop_manager::getInstance().show_shop(1)) play();\n}", None),
            "called only from a function nothing calls": (
                "void relay() { (void)shop_manager::getInstance().show_shop(1); }",
                "  popup POPUP_SHOP  (its only opener, shop_manager::show_shop, is called only by relay, "
                "which nothing reaches)"),
            "called only by two functions calling each other": (
                "void relay() { shop_manager::getInstance().show_shop(1); ring(); }\nvoid ring() { relay(); }",
                "is called only by relay, which nothing reaches"),
            # A join opens its window at the button's tap, with an argument and a step or not.
            "joined by a reached function": (
                'void m() {\n  join_opener("shop", [this] { return btn_shop_; }, popup_enums::POPUP_SHOP,\n'
                "              [] { return std::any(2); }, 1);\n}", None),
            "joined by a function nothing calls": (
                'void menu::place_shop() { join_opener("shop", btn_shop_, POPUP_SHOP); }',
                "  popup POPUP_SHOP  (its openers: menu::place_shop is called by nothing; shop_manager::show_shop "
                "is called by nothing)"),
        }
        for name, (menu, fails) in cases.items():
            with self.subTest(name):
                status, report = run({**logic, "contents/shop/ui/menu.cpp": menu})
                self.assertEqual(status, 1 if fails else 0, report)
                if fails:
                    self.assertIn(fails, report)
        # A stage entered only from a function nothing calls.
        status, report = run({**OPENED, "stages/world/btn.cpp": "void retry() { change_stage(25); }"})
        self.assertEqual(status, 1, report)
        self.assertIn("  stage dungeon_fire  (its only opener, retry, is called by nothing)", report)

    def test_an_opens_constant_counts_where_reached_code_names_it_not_where_it_is_defined(self):
        # A reset list's row names the window its buy button opens in a constant; another feature's
        # row of the same class name names another window so. The holding window joins the button.
        rows = {**OPENED, "contents/shop/ui/menu.cpp": None,
                "contents/pvp/reset/list/item.h": "class item {\n"
                                                  "  static constexpr unsigned BUY_OPENS =\n"
                                                  "      popup_enums::POPUP_SHOP;\n};",
                "contents/pet/deck/list/item.h": "class item {\n"
                                                 "  static constexpr unsigned BUY_OPENS = popup_enums::POPUP_BRIEF;\n};"}
        head = '#include "contents/pvp/reset/list/item.h"\n'
        join = '  join_opener("buy", [this] { return btn_buy_; }, row::BUY_OPENS);\n'
        cases = {
            "joined by a reached function, through an alias": (
                head + "void m() {\n  using row = reset::list::item;\n" + join + "}", None),
            "joined by a function nothing calls": (
                head + "void pvp::join_reset_openers() {\n  using row = reset::list::item;\n" + join + "}",
                "  popup POPUP_SHOP  (its only opener, pvp::join_reset_openers, is called by nothing)"),
            "defined and never named": (head + "void m() {}", "  popup POPUP_SHOP\n"),
            # The other feature's constant of the same name, in a class of the same name, opens
            # its own window only.
            "the same name of another class named": (
                '#include "contents/pet/deck/list/item.h"\n'
                "void m() { join_opener(\"buy\", btn_buy_, deck::list::item::BUY_OPENS); }", "  popup POPUP_SHOP\n"),
        }
        for name, (window, fails) in cases.items():
            with self.subTest(name):
                status, report = run({**rows, "contents/pvp/pvp_select.cpp": window})
                self.assertEqual(status, 1 if fails else 0, report)
                if fails:
                    self.assertIn(fails, report + "\n")

    def test_the_exceptions_cover_their_kinds_and_only_shrink(self):
        unopened = {**OPENED, "contents/shop/ui/menu.cpp": None}
        status, report = run(unopened, "# today\npopup POPUP_SHOP  # its menu is not built\n")
        self.assertEqual(status, 0, report)
        status, report = run(unopened, args=["--list"])
        self.assertEqual((status, report.strip()), (0, "popup POPUP_SHOP"))
        # An exception whose window is reachable again fails, so that it is removed.
        status, report = run(OPENED, "popup POPUP_SHOP\n")
        self.assertEqual(status, 1, report)
        self.assertIn("exception no longer needed (remove it): popup POPUP_SHOP", report)


if __name__ == "__main__":
    unittest.main()
