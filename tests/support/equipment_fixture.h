#pragma once
// Fixture of the equipment tests: a fresh store and fake clock, the equipment tables in
// the boot order, the feature installed, an empty inventory, loadouts and recipes, and
// the boot's load of every save group (so that saves go through and a reload reads the
// stored groups back).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "common_lib/save_data/local_obj.h"
#include "common_lib/stage/stage_abstract.h"
#include "common_lib/stage/stage_manager.h"
#include "contents/equipment/logic/base_data/local_data.h"
#include "contents/equipment/logic/data/local_data.h"
#include "contents/equipment/logic/deck_data/local_data.h"
#include "contents/equipment/logic/equipment_ability_data/local_data.h"
#include "contents/equipment/logic/equipment_ability_detail_data/local_data.h"
#include "contents/equipment/logic/equipment_album_data/local_data.h"
#include "contents/equipment/logic/equipment_album_info/equipment_album_info_manager.h"
#include "contents/equipment/logic/equipment_deck/equipment_deck_info_manager.h"
#include "contents/equipment/logic/info/equipment_info_manager.h"
#include "contents/equipment/logic/info/equipment_info_struct.h"
#include "contents/equipment/logic/set_data/local_data.h"
#include "contents/equipment/logic/set_info/equipment_set_info_manager.h"
#include "contents/equipment/logic/stat_data/equipment_stat_local_data.h"
#include "logic/game/boot_loader.h"
#include "logic/lang/lang_manager.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/util/util_crypt.h"
#include "server/net_test_env.h"
#include "service_installer.h"
#include "support/harness.h"

namespace vesk::test {

// The equipment tables in the boot order: pools and details, bases, items, then the
// stat range tables that fill the items, then the item sets and recipes.
inline void load_equipment_tables() {
  namespace eq = contents::equipment::logic;
  ASSERT_TRUE(eq::equipment_ability_detail_data::local_data::getInstance().load_data());
  ASSERT_TRUE(eq::equipment_ability_data::local_data::getInstance().load_data());
  ASSERT_TRUE(eq::base_data::local_data::getInstance().load_data());
  ASSERT_TRUE(eq::data::local_data::getInstance().load_data());
  ASSERT_TRUE(eq::stat_data::equipment_stat_local_data_weapon::getInstance().load_data());
  ASSERT_TRUE(eq::stat_data::equipment_stat_local_data_shield::getInstance().load_data());
  ASSERT_TRUE(eq::stat_data::equipment_stat_local_data_ring::getInstance().load_data());
  ASSERT_TRUE(eq::stat_data::equipment_stat_local_data_armor::getInstance().load_data());
  ASSERT_TRUE(eq::set_data::local_data::getInstance().load_data());
  ASSERT_TRUE(eq::deck_data::local_data::getInstance().load_data());
  ASSERT_TRUE(eq::equipment_album_data::local_data::getInstance().load_data());
}

class equipment_fixture : public net_test {
 protected:
  void SetUp() override {
    net_test::SetUp();
    logic::lang::lang_manager::getInstance().set_lang(0);
    load_tables();
    service_installer::install();
    ASSERT_TRUE(boot_load());
    inventory().reset(false);
    sets().reset();
    decks().reset();
    album().reset(false);
  }
  void TearDown() override {
    inventory().reset(false);
    net_test::TearDown();
  }

  static void load_tables() { load_equipment_tables(); }

  // The boot's load of every save group from local storage (the first time), or a fresh
  // local load (a restart), run to its end on the fake clock.
  bool boot_load() {
    auto& boot = logic::game::boot_loader::getInstance();
    if (!boot.did_load_saved_data()) {
      logic::save_data::save_data_manager::install_boot_loader();
      boot.set_state_data_load_complete();
      if (!boot.load_saved_data()) return false;
      for (int i = 0; i < 80 && !boot.did_load_saved_data(); ++i) advance(1);
      return boot.did_load_saved_data();
    }
    bool done = false;
    if (!logic::save_data::save_data_manager::getInstance().load_data_from_local([&] { done = true; })) return false;
    for (int i = 0; i < 80 && !done; ++i) advance(1);
    return done;
  }

  // The group object stored under a data name (deciphered), null when none is stored.
  static nlohmann::json stored_group(const std::string& in_data_name) {
    const std::string text = common_lib::save_data::local_obj().load(in_data_name, "/", "e");
    if (text.empty()) return nullptr;
    return nlohmann::json::parse(logic::util::util_crypt::getInstance().decrypt(text), nullptr, false);
  }

  // The address of a record for the calls that take one (valid for the full expression).
  static const nlohmann::json* ptr(const nlohmann::json& in_record) { return &in_record; }

  // Makes in_id the shown stage (a registry of empty stages is built on first use).
  static void show_stage(unsigned in_id) {
    auto& m = common_lib::stage::stage_manager::getInstance();
    if (!m.get_stage(in_id)) {
      m.set_stage_factory([](unsigned) { return platform::make_node<empty_stage>(); });
      m.build_stages();
    }
    m.change_stage(in_id);
  }

  static contents::equipment::logic::info::equipment_info_manager& inventory() {
    return contents::equipment::logic::info::equipment_info_manager::getInstance();
  }
  static contents::equipment::logic::set_info::equipment_set_info_manager& sets() {
    return contents::equipment::logic::set_info::equipment_set_info_manager::getInstance();
  }
  static contents::equipment::logic::equipment_album_info::equipment_album_info_manager& album() {
    return contents::equipment::logic::equipment_album_info::equipment_album_info_manager::getInstance();
  }
  static contents::equipment::logic::equipment_deck::equipment_deck_info_manager& decks() {
    return contents::equipment::logic::equipment_deck::equipment_deck_info_manager::getInstance();
  }

 private:
  class empty_stage : public common_lib::stage::stage_abstract {
   protected:
    void init() override { complete_load(); }
  };
};

}  // namespace vesk::test
