#pragma once
// The crafting resources' test fixture: a fresh process with the resources' providers,
// save groups and resets installed, the saved data loaded (so that local saves are
// written), Korean texts, and the popups and toasts they ask for recorded.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common_lib/save_data/local_obj.h"
#include "contents/berry/berry_installer.h"
#include "contents/ingredient/ingredient_installer.h"
#include "contents/material/material_installer.h"
#include "contents/soul_stone/soul_stone_installer.h"
#include "logic/game/boot_loader.h"
#include "logic/lang/lang_manager.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/user/user_data.h"
#include "support/fake_services.h"
#include "support/harness.h"
#include "support/server/net_test_env.h"

namespace vesk::test {

struct crafting_popup {
  int kind;
  std::string key;
};

class crafting_test : public net_test {
 protected:
  void SetUp() override {
    net_test::SetUp();
    logic::lang::lang_manager::getInstance().set_lang(0);
    contents::ingredient::ingredient_installer::install_providers();
    contents::material::material_installer::install_providers();
    contents::ingredient::ingredient_installer::install();
    contents::material::material_installer::install();
    vesk::test::install_providers_of({"soul_stone", "berry", "artifact"});
    contents::soul_stone::soul_stone_installer::install();
    contents::berry::berry_installer::install();
    fake<fake_popup>().on_show_popup = [this](int in_kind, const std::string& in_key, const std::string&,
                                              std::function<void()>) {
      popups_.push_back({in_kind, in_key});
      return true;
    };
    fake<fake_popup>().on_show_notice = [this](const std::string& in_text) {
      toasts_.push_back(in_text);
      return true;
    };
    auto& boot = logic::game::boot_loader::getInstance();
    logic::save_data::save_data_manager::install_boot_loader();
    boot.set_state_data_load_complete();
    ASSERT_TRUE(boot.load_saved_data());
    for (int i = 0; i < 60 && !boot.did_load_saved_data(); ++i) advance(1);
    ASSERT_TRUE(boot.did_load_saved_data());
  }
  // True when the local store holds a record of the group (it was written).
  static bool written(const std::string& in_data_name) {
    return !common_lib::save_data::local_obj().load(in_data_name, "/", "e").empty();
  }
  logic::user::user_data& wallet() { return logic::user::user_data::getInstance(); }

  // The toasts that go through the notice popup (kind 7 with a record).
  void record_notices() {
    fake<fake_popup>().on_show = [this](int in_kind, const nlohmann::json& in_record) {
      if (in_kind == 7) toasts_.push_back(in_record.value("msg", in_record.dump()));
      return true;
    };
  }

  std::vector<crafting_popup> popups_;
  std::vector<std::string> toasts_;
};

}  // namespace vesk::test
