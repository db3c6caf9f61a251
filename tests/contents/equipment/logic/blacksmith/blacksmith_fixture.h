#pragma once
// Fixture of the forge tests: the equipment fixture with empty ingredient and material
// stores and the wallet, a shop that prices the three option resets, and recorders of the
// popups, toasts and mission counts the forge asks for. go_online() gives the
// server-gated jobs (crafting, option reset) a logged-in session on a canned transport.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "contents/equipment/logic/blacksmith/blacksmith_manager.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/info/equipment_info.h"
#include "contents/ingredient/logic/ingredient_info_manager.h"
#include "contents/material/logic/material_info_manager.h"
#include "logic/services/ingredient_service.h"
#include "logic/services/registry.h"
#include "logic/user/user_data.h"
#include "platform/core/storage.h"
#include "support/equipment_fixture.h"
#include "support/fake_services.h"
#include "support/harness.h"

namespace vesk::test {

// The shipped option-reset goods: 66 and 68 cost 2,500 blood tears, 67 costs 2,000.
struct reset_goods_shop : fake_shop {
  std::optional<goods_price> get_item_data(int32_t in_goods) override {
    if (in_goods == 66 || in_goods == 68) return goods_price{7, 2500};
    if (in_goods == 67) return goods_price{7, 2000};
    return std::nullopt;
  }
};

class blacksmith_fixture : public equipment_fixture {
 protected:
  // Records of the shipped equipment table the forge tests work on.
  static constexpr int D_ITEM = 0;           // grade D
  static constexpr int C_ITEM = 20;          // grade C
  static constexpr int A_ITEM = 44;          // grade A
  static constexpr int UNIQUE_A_RING = 183;  // a unique ring of grade A

  void SetUp() override {
    equipment_fixture::SetUp();
    show_stage(1);
    contents::ingredient::logic::ingredient_info_manager::getInstance().clear();
    contents::material::logic::material_info_manager::getInstance().clear();
    wallet().clear();
    logic::services::registry::install<logic::services::shop_service>(std::make_shared<reset_goods_shop>());
    auto& popup = fake<fake_popup>();
    popup.on_show_popup = [this](int in_kind, const std::string& in_key, const std::string& in_text,
                                 std::function<void()> in_confirm) {
      popups.push_back({in_kind, in_key.empty() ? in_text : in_key});
      confirm = std::move(in_confirm);
      return true;
    };
    popup.on_show_confirm_popup_with_title = [this](const std::string& in_title_key, const std::string& in_text,
                                                    std::function<void()> in_confirm) {
      popups.push_back({3, in_text});
      titles.push_back(in_title_key);
      confirm = std::move(in_confirm);
      return true;
    };
    popup.on_show_notice = [this](const std::string& in_text) {
      notices.push_back(in_text);
      return true;
    };
    fake<fake_mission>().on_add_mission_value = [this](int32_t in_index, int32_t in_value, bool, bool) {
      if (in_value < 1) return false;
      missions.emplace_back(in_index, in_value);
      return true;
    };
    fake<fake_tutorial>().on_is_playing = [this](int in_type) {
      return tutorial >= 0 && (in_type == 0 || in_type == tutorial);
    };
  }

  static contents::equipment::logic::blacksmith::blacksmith_manager& forge() {
    return contents::equipment::logic::blacksmith::blacksmith_manager::getInstance();
  }
  static contents::equipment::logic::equipment_manager& facade() {
    return contents::equipment::logic::equipment_manager::getInstance();
  }
  static logic::user::user_data& wallet() { return logic::user::user_data::getInstance(); }
  static logic::services::ingredient_service& stones() { return logic::services::ingredients(); }
  // A new unsaved item of the record in the inventory; its inventory index.
  static int add(int in_equipment_index) {
    return inventory().add_item_using_data_index(in_equipment_index, false, false);
  }
  static std::shared_ptr<contents::equipment::logic::info::equipment_info> item(int in_inventory_index) {
    return inventory().get_info_using_inventory_index(in_inventory_index);
  }
  static int32_t level(int in_inventory_index) {
    const auto found = item(in_inventory_index);
    return found ? found->reinforcement_lv() : -1;
  }
  // How many storage commits in_job makes: a payment with its goods is one.
  static int commits_of(const std::function<void()>& in_job) {
    int count = 0;
    auto& store = platform::local_storage::getInstance();
    store.set_write_check([&count](const std::vector<std::string>&) {
      ++count;
      return true;
    });
    in_job();
    store.set_write_check(nullptr);
    return count;
  }
  int32_t mission(int32_t in_index) const {
    int32_t sum = 0;
    for (const auto& [index, value] : missions)
      if (index == in_index) sum += value;
    return sum;
  }

  int tutorial = -1;                                // the tutorial that plays, -1 none
  std::vector<std::pair<int, std::string>> popups;  // kind, text key (or the text made)
  std::vector<std::string> titles;                  // the title key of each titled confirm popup
  std::function<void()> confirm;
  std::vector<std::string> notices;
  std::vector<std::pair<int32_t, int32_t>> missions;
};

}  // namespace vesk::test
