// The reward types' registry against reward_enum's own list, a type nothing registered, and
// every registered type granted and named in the whole game.
#include "obj/reward/logic/reward_type_registry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common_lib/ids/declared_ids.h"
#include "common_lib/popup/popup_enums.h"
#include "common_lib/save_data/save_data_abstract.h"
#include "logic/network/Session.h"
#include "logic/save_data/info/save_obj_info_manager.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/reward/logic/reward_enum.h"
#include "obj/reward/logic/reward_manager.h"
#include "obj/reward/logic/util/util_pic.h"
#include "obj/reward/logic/util/util_popup.h"
#include "obj/reward/logic/util/util_str.h"
#include "obj/reward/logic/util/util_take.h"
#include "platform/core/trace.h"
#include "support/server/net_test_env.h"
#include "support/stored_groups.h"
#include "support/whole_game.h"

using vesk::obj::reward::logic::reward_enum;
using vesk::obj::reward::logic::reward_type_registry;

TEST(reward_type_registry, every_named_type_has_a_descriptor_and_a_missing_one_is_reported_by_name) {
  EXPECT_EQ(reward_type_registry::missing(), std::vector<std::string>{});
  std::set<unsigned> ids;
  for (const auto& t : reward_enum::types) {
    EXPECT_TRUE(ids.insert(t.id).second) << t.name;
    const auto* d = reward_type_registry::find(t.id);
    ASSERT_NE(d, nullptr) << t.name;
    EXPECT_EQ(d->type, t.id) << t.name;
    // A descriptor that does nothing would be a silent default by another name.
    EXPECT_TRUE(d->take || d->name || d->icon || d->icon_path || d->item) << t.name;
  }
  // An id next to a listed one that the list does not name has no descriptor.
  for (unsigned id : ids) {
    for (int64_t next : {static_cast<int64_t>(id) - 1, static_cast<int64_t>(id) + 1}) {
      if (!ids.count(static_cast<unsigned>(next))) {
        EXPECT_EQ(reward_type_registry::find(next), nullptr) << next;
      }
    }
  }

  auto blood_tear = reward_type_registry::remove(reward_enum::TYPE_BLOOD_TEAR);
  ASSERT_TRUE(blood_tear);
  std::vector<std::string> lines;
  vesk::platform::set_trace_sink([&lines](const std::string& in_line) { lines.push_back(in_line); });
  EXPECT_FALSE(reward_type_registry::report_missing());
  vesk::platform::set_trace_sink(nullptr);
  EXPECT_EQ(reward_type_registry::missing(), std::vector<std::string>{"TYPE_BLOOD_TEAR"});
  // Unregistered, the type is neither named, granted, pictured nor detailed.
  const int32_t type = static_cast<int32_t>(reward_enum::TYPE_BLOOD_TEAR);
  EXPECT_EQ(vesk::obj::reward::logic::util::util_str().str_reward(type, 0, 5), "");
  EXPECT_FALSE(vesk::obj::reward::logic::util::util_take().take(type, 0, 5, {}, false, false));
  EXPECT_EQ(vesk::obj::reward::logic::util::util_pic::texture_name(type, 0), "");
  EXPECT_FALSE(vesk::obj::reward::logic::util::util_popup().show_detail_popup(type, 0, 5, {}));
  reward_type_registry::add(*blood_tear);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("TYPE_BLOOD_TEAR"), std::string::npos) << lines[0];
  EXPECT_TRUE(reward_type_registry::report_missing());
}

// The detail window a reward's icon opens, as its type answers it: the kind and the argument a
// holding window joins to the icon's tap and show_detail_popup shows; none for a type without
// one and for a negative index.
TEST(reward_type_registry, a_type_with_a_detail_answers_its_window_and_argument) {
  using vesk::common_lib::popup::popup_enums;
  const auto& rewards = vesk::obj::reward::logic::reward_manager::getInstance();
  struct row {
    unsigned type;
    int32_t index;
    int kind;  // -1: no window
    std::function<bool(const std::any&)> arg_ok;
  };
  const row rows[] = {
      {reward_enum::TYPE_MATERIAL, 3, popup_enums::POPUP_MATERIAL_BRIEF,
       [](const std::any& in_arg) { return std::any_cast<int32_t>(in_arg) == 3; }},
      {reward_enum::TYPE_INGREDIENT, 2, popup_enums::POPUP_INGREDIENT_BRIEF,
       [](const std::any& in_arg) {
         return std::any_cast<nlohmann::json>(in_arg) == nlohmann::json{{"type", 2}};
       }},
      {reward_enum::TYPE_RING_PET_MATERIAL, 0, popup_enums::POPUP_RING_PET_MATERIAL_BRIEF,
       [](const std::any& in_arg) { return !in_arg.has_value(); }},
      {reward_enum::TYPE_EQUIPMENT, 12, popup_enums::POPUP_EQUIPMENT_BRIEF_NOT_HAVE,
       [](const std::any& in_arg) { return std::any_cast<int32_t>(in_arg) == 12; }},
      {reward_enum::TYPE_GOLD, 0, -1, nullptr},
      {reward_enum::TYPE_RING_PET, 3, -1, nullptr},
      {reward_enum::TYPE_MATERIAL, -1, -1, nullptr},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << r.type << " " << r.index);
    const auto window = rewards.detail_window(static_cast<int32_t>(r.type), r.index, 1);
    ASSERT_EQ(window.has_value(), r.kind >= 0);
    if (!window) continue;
    EXPECT_EQ(window->kind, static_cast<unsigned>(r.kind));
    EXPECT_TRUE(r.arg_ok(window->arg));
  }
  // A prepared item travels beside the owned-item brief's flags.
  const auto owned =
      vesk::obj::reward::logic::util::util_popup().equipment_window(12, std::any(7), false, true, true, -1, -1);
  EXPECT_EQ(owned.kind, static_cast<unsigned>(popup_enums::POPUP_EQUIPMENT_BRIEF));
  const auto& [flags, item] = std::any_cast<const std::pair<nlohmann::json, std::any>&>(owned.arg);
  EXPECT_EQ(flags, (nlohmann::json{{"equipment_index", 12},
                                   {"need_ani", false},
                                   {"is_take", true},
                                   {"is_enable_equip", true},
                                   {"pick_grade_type", -1},
                                   {"pick_equipment_type", -1}}));
  EXPECT_EQ(std::any_cast<int>(item), 7);
}

namespace {

using vesk::obj::reward::logic::reward_manager;
using vesk::test::whole_game;

// The type's name as its list or its program's declaration gives it (TYPE_GOLD).
std::string type_name(unsigned in_type) {
  for (const auto& t : vesk::common_lib::ids::listed_and_declared<reward_enum>(reward_enum::types))
    if (t.id == in_type) return t.name;
  return "reward type " + std::to_string(in_type);
}

// What every bound save group holds, by key: where a grant leaves the good it paid.
std::map<std::string, std::string> saved_groups() {
  std::map<std::string, std::string> out;
  for (const auto& row : vesk::logic::save_data::info::save_obj_info_manager::getInstance().items())
    if (row.instance()) out[row.key()] = row.instance()->make_info_text();
  return out;
}

// The whole game of a returning player, booted to the lobby, with the game server reached:
// the grants that ask for it (the pets' restore) take as they do for a player online. One
// owned pet is raised, so that a restore has growth to give back.
class reward_type_grants : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game_.boot({.folder = whole_game::test_folder("reward_type_grants")}));
    ASSERT_TRUE(game_.to_lobby([] {
      auto* pet = vesk::obj::pet::logic::info::pet_info_manager::getInstance().add_item(1, true);
      ASSERT_NE(pet, nullptr);
      pet->set_reinforcement_lv(20);
    }));
    // The boot found no server and went offline; its monitor is forgotten so that the
    // session reaches the stand-in server.
    vesk::logic::network::Session::getInstance().clear();
    vesk::test::go_online();
  }
  void TearDown() override { game_.shut_down(); }

  whole_game game_;
};

// Every registered type has a name for its result row, and is granted once through the reward
// manager, a value of 1 at the first index from 0 that it names and that takes, and the grant
// shows in its owner's saved records. A descriptor left without its grant or its name fails
// here by the type's name, and so does one without its icon. The types the game pays, names or
// pictures by no descriptor are listed once, each with why; a listed type that has the field
// after all fails too, so the list holds no stale line.
TEST_F(reward_type_grants, every_registered_type_is_granted_into_its_owners_records_and_named) {
  struct without {
    unsigned type;
    bool take;  // the type has a grant
    bool name;  // the type has a name
    const char* why;
  };
  const without exceptions[] = {
      {reward_enum::TYPE_REBIRTH_POINT_USING_RATIO, false, true,
       "a multiple of what one stage earns: the time attack works the points out and adds them itself"},
      {reward_enum::TYPE_BLOOD_TEAR, false, true, "PvP and the shop pay blood tears into the wallet themselves"},
      {reward_enum::TYPE_GAME_SPEED_3X, true, false, "time at the fastest speed: its result row shows no text"},
      {reward_enum::TYPE_DRAGON_STONE, false, false, "the picture a story scene drops: no good and no text"},
  };
  // The types with no icon (.icon, a picture of the common atlas) and no picture file
  // (.icon_path): what a window that pictures a reward by its icon shows of them instead.
  struct without_icon {
    unsigned type;
    const char* why;
  };
  const without_icon no_icon[] = {
      {reward_enum::TYPE_GOLD_PACK, "its own item draws the field's gold pack from the ingame atlas"},
      {reward_enum::TYPE_EQUIPMENT, "a piece shows its equipment's own picture (its box face); the plain item none"},
      {reward_enum::TYPE_REWARD_BOX, "its own item draws the box model in the box's grade"},
      {reward_enum::TYPE_PET, "granted with no result popup; the pet's own screens picture it"},
      {reward_enum::TYPE_PET_FREE, "its row is its name beside the plain item's placeholder"},
      {reward_enum::TYPE_SKILL, "its row is its name beside the plain item's placeholder"},
      {reward_enum::TYPE_REBIRTH_POINT, "its row is its name beside the plain item's placeholder"},
      {reward_enum::TYPE_BLOOD_TEAR, "no grant: PvP and the shop pay it themselves"},
      {reward_enum::TYPE_REBIRTH_POINT_USING_RATIO, "no grant: the time attack adds the points itself"},
      {reward_enum::TYPE_GAME_SPEED_3X, "time at the fastest speed: no result row"},
  };
  constexpr int32_t MAX_INDEX = 64;
  const auto ids = reward_type_registry::ids();
  ASSERT_FALSE(ids.empty());
  for (const auto& e : exceptions)
    EXPECT_TRUE(std::count(ids.begin(), ids.end(), e.type)) << type_name(e.type) << " is listed but not registered";
  for (const auto& e : no_icon)
    EXPECT_TRUE(std::count(ids.begin(), ids.end(), e.type)) << type_name(e.type) << " is listed but not registered";
  auto& rewards = reward_manager::getInstance();
  for (unsigned type : ids) {
    const std::string name = type_name(type);
    const auto* d = reward_type_registry::find(type);
    ASSERT_NE(d, nullptr) << name;
    bool has_take = true, has_name = true;
    for (const auto& e : exceptions)
      if (e.type == type) has_take = e.take, has_name = e.name;
    const auto t = static_cast<int32_t>(type);
    // The goods of the type: the indexes its name names (every index for a type without one).
    std::vector<int32_t> goods;
    for (int32_t index = 0; index <= MAX_INDEX; ++index)
      if (!has_name || !d->name || !rewards.str_reward(t, index, 1).empty()) goods.push_back(index);
    if (!has_name) {
      EXPECT_EQ(d->name, nullptr) << name << " has a name: take it off the list of types without one";
    } else if (!d->name) {
      ADD_FAILURE() << name << ": no name (.name): its result row is blank";
    } else {
      EXPECT_FALSE(goods.empty()) << name << ": its name is empty for every index from 0 to " << MAX_INDEX;
    }
    // An icon: one of the common atlas that some good of the type names, or a picture file.
    const bool has_icon =
        std::none_of(std::begin(no_icon), std::end(no_icon), [type](const without_icon& e) { return e.type == type; });
    const bool icon = d->icon_path || (d->icon && std::any_of(goods.begin(), goods.end(), [&](int32_t in_index) {
                                         return !d->icon(in_index).empty();
                                       }));
    if (!has_icon)
      EXPECT_FALSE(icon) << name << " has an icon: take it off the list of types without one";
    else
      EXPECT_TRUE(icon) << name
                        << (d->icon ? ": its icon (.icon) names no picture for any good of it"
                                    : ": no icon (.icon): a window that pictures a reward by its icon (the "
                                      "dungeon result, the attendance, the expedition) shows none");
    if (!has_take) {
      EXPECT_EQ(d->take, nullptr) << name << " has a grant: take it off the list of types without one";
      continue;
    }
    if (!d->take) {
      ADD_FAILURE() << name << ": no grant (.take): a reward of it is paid and adds nothing";
      continue;
    }
    const auto took = std::find_if(goods.begin(), goods.end(), [&](int32_t in_index) {
      const auto before = saved_groups();
      if (!rewards.take(t, in_index, 1, {}, false)) return false;
      const auto after = saved_groups();
      EXPECT_TRUE(after != before) << name << ": its grant of index " << in_index
                                   << " answered true and changed no saved record";
      // A group the grant changed has stored it: a kill of the game now loses nothing.
      for (const auto& key : vesk::test::unstored_groups())
        EXPECT_EQ(after.at(key), before.at(key))
            << name << ": its grant of index " << in_index << " changed the group " << key << " and did not store it";
      return true;
    });
    EXPECT_NE(took, goods.end()) << name << ": no grant of a value of 1 took, at any index it names";
  }
}

}  // namespace
