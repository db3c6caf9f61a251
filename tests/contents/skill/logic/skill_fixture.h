/*
 * Brings the process-wide managers that the skill code reads into a known state around each test.
 * SetUp installs the providers, picks the language, loads the tables and then clears learned
 * skills, sets and buffs; TearDown clears them again before the base fixture goes down. Derived
 * tests reach the managers through the short accessors and choose the dungeon with show_stage,
 * whose stages hold nothing and finish loading at once. Because the managers are singletons, state
 * left by one test would reach the next without these resets.
 */
#pragma once
// Fixture of the skill tests: a fresh store and fake clock, the shipped tables in the
// start-up order (monster first), empty learned skills and sets, the lobby shown.
#include <gtest/gtest.h>

#include "common_lib/stage/stage_abstract.h"
#include "common_lib/stage/stage_manager.h"
#include "contents/shop/shop_installer.h"
#include "contents/skill/logic/info/skill_info_manager.h"
#include "contents/skill/logic/set_info/skill_set_info_manager.h"
#include "contents/skill/logic/skill_manager.h"
#include "logic/global_buff/global_buff_manager.h"
#include "logic/lang/lang_manager.h"
#include "obj/monster/logic/data/local_data.h"
#include "obj/unit/skill_record/active_data/local_data.h"
#include "obj/unit/skill_record/local_data.h"
#include "obj/unit/skill_record/passive_data/local_data.h"
#include "obj/unit/skill_record/skill_hero_data/local_data.h"
#include "obj/unit/skill_record/skill_monster_data/local_data.h"
#include "support/harness.h"
#include "support/server/net_test_env.h"
#include "support/test_tables.h"

namespace vesk::test {

class skill_fixture : public net_test {
 protected:
  void SetUp() override {
    net_test::SetUp();
    vesk::test::install_unit_providers();       // the learned skills and the skill records
    contents::shop::shop_installer::install();  // the slot and reset prices
    logic::lang::lang_manager::getInstance().set_lang(0);
    load_tables();
    reset_skills();
  }
  void TearDown() override {
    reset_skills();
    net_test::TearDown();
  }
  // Null loads the shipped monster table; a text replaces it with the test's own rows. The
  // function has to return void because gtest's ASSERT macros leave it with a plain return.
  static void load_tables(const char* in_monster_text = nullptr) {
    namespace sk = ::vesk::obj::unit::skill_record;
    auto& monsters = obj::monster::logic::data::local_data::getInstance();
    ASSERT_TRUE(in_monster_text ? ::vesk::test::load_test_table(monsters, in_monster_text) : monsters.load_data());
    ASSERT_TRUE(sk::active_data::local_data::getInstance().load_data());
    ASSERT_TRUE(sk::passive_data::local_data::getInstance().load_data());
    ASSERT_TRUE(sk::skill_monster_data::local_data::getInstance().load_data());
    ASSERT_TRUE(sk::local_data::getInstance().load_data());
    ASSERT_TRUE(sk::skill_hero_data::local_data::getInstance().load_data());
  }
  // Clears both sides, since the opponent copies live in the same singletons as the player's data.
  // The two buff resets cover side 1 (player) and side 2 (opponent).
  static void reset_skills() {
    contents::skill::logic::info::skill_info_manager::getInstance().reset();
    contents::skill::logic::info::skill_info_manager::getInstance().reset_enemy();
    contents::skill::logic::set_info::skill_set_info_manager::getInstance().reset();
    contents::skill::logic::set_info::skill_set_info_manager::getInstance().reset_enemy();
    logic::global_buff::global_buff_manager::getInstance().reset(1);
    logic::global_buff::global_buff_manager::getInstance().reset(2);
  }
  // Makes in_id the shown stage (a registry of empty stages is built on first use).
  static void show_stage(unsigned in_id) {
    auto& m = common_lib::stage::stage_manager::getInstance();
    // The stages are built only when the id is not found, so later calls in the same process reuse
    // them and just switch.
    if (!m.get_stage(in_id)) {
      // The factory ignores the id it is given, so each stage built here is an empty one and its
      // id alone tells it apart.
      m.set_stage_factory([](unsigned) { return platform::make_node<empty_stage>(); });
      m.build_stages();
    }
    m.change_stage(in_id);
  }
  static contents::skill::logic::skill_manager& skills() {
    return contents::skill::logic::skill_manager::getInstance();
  }
  static contents::skill::logic::info::skill_info_manager& learned() {
    return contents::skill::logic::info::skill_info_manager::getInstance();
  }
  static contents::skill::logic::set_info::skill_set_info_manager& sets() {
    return contents::skill::logic::set_info::skill_set_info_manager::getInstance();
  }

 private:
  class empty_stage : public common_lib::stage::stage_abstract {
   protected:
    // Reports loading as finished straight away, as there is nothing to load; a test can use the
    // stage right after show_stage.
    void init() override { complete_load(); }
  };
};

}  // namespace vesk::test
