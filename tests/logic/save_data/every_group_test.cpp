// Every bound save group through the paths a player's records take, in the whole game booted
// through its real installers: the change of its line in save_group_rows.h is held and stored,
// survives a kill of the game and its restart on the same store, goes out in the upload
// document, gives way to a fresh game's value at the reset of all saved data (the settings'
// account reset), comes back from a download, and gives way to the process start's records at
// the process reset that runs between tests. No group is exempt from any of these. A group
// fails here by its key: a bind refused for want of its row, a row no feature binds, a group
// without its line, a reset of saved data nobody joined (or one that stores nothing), an owner
// whose reset never joined the process reset.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common_lib/save_data/save_data_abstract.h"
#include "logic/game/boot_loader.h"
#include "logic/save_data/info/save_obj_info_manager.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/save_data/save_group_rows.h"
#include "logic/save_data/util/util_save.h"
#include "platform/core/json_util.h"
#include "support/stored_groups.h"
#include "support/whole_game.h"

namespace every_group_test {

using nlohmann::json;
using vesk::logic::save_data::info::save_obj_info_manager;
using vesk::test::save_group_row;
using vesk::test::save_group_rows;
using vesk::test::unstored_groups;
using vesk::test::whole_game;

// The row of in_key in the pinned list; null for none.
const save_group_row* row_of(const std::string& in_key) {
  for (const auto& row : save_group_rows)
    if (in_key == row.key) return &row;
  return nullptr;
}

// in_base with in_change laid over it.
json overlaid(json in_base, const json& in_change) {
  if (!in_change.is_object() || !in_base.is_object()) return in_change;
  for (const auto& [name, change] : in_change.items())
    in_base[name] = in_base.contains(name) ? overlaid(in_base[name], change) : change;
  return in_base;
}

// What in_value holds at the places in_change names, in in_change's shape (null where it holds
// nothing): where a change was made, whatever a login or a repair did elsewhere in the record.
json at_places_of(const json& in_value, const json& in_change) {
  if (!in_change.is_object() || !in_value.is_object()) return in_value;
  json out = json::object();
  for (const auto& [name, change] : in_change.items())
    out[name] = in_value.contains(name) ? at_places_of(in_value[name], change) : json();
  return out;
}

// What every bound group holds, by key.
std::map<std::string, json> held_values() {
  std::map<std::string, json> out;
  for (const auto& item : save_obj_info_manager::getInstance().items())
    if (item.instance()) out[item.key()] = item.instance()->make_info();
  return out;
}

class every_group : public ::testing::Test {
 protected:
  void TearDown() override { game_.shut_down(); }

  whole_game game_;
};

TEST_F(every_group, keeps_its_value_through_a_restart_an_upload_a_download_and_is_fresh_after_both_resets) {
  auto& registry = save_obj_info_manager::getInstance();
  ASSERT_TRUE(game_.boot({.folder = whole_game::test_folder("every_group")}));
  EXPECT_EQ(registry.refused_binds(), std::vector<std::string>{}) << "binds that found no row of their key";
  const auto at_process_start = held_values();
  ASSERT_TRUE(game_.to_lobby());
  const auto fresh = held_values();

  // Each bound group takes its own value and stores it.
  std::map<std::string, json> changes;
  for (const auto& item : registry.items()) {
    auto* group = item.instance();
    const auto* row = row_of(item.key());
    if (!group) {
      ADD_FAILURE() << item.key() << ": no feature binds a group to its row";
      continue;
    }
    if (!row) {
      ADD_FAILURE() << item.key() << ": no line of its own in save_group_rows";
      continue;
    }
    const json change = json::parse(row->change);
    const json changed = overlaid(fresh.at(item.key()), change);
    EXPECT_NE(changed, fresh.at(item.key())) << item.key() << ": its change leaves a fresh game's value";
    EXPECT_TRUE(group->load_using_obj(&changed)) << item.key() << ": refuses its changed value";
    EXPECT_EQ(group->make_info(), changed) << item.key() << ": does not hold its changed value as given";
    EXPECT_TRUE(group->save()) << item.key() << ": its save is refused";
    changes[item.key()] = change;
  }
  EXPECT_EQ(unstored_groups(), std::vector<std::string>{}) << "groups whose save did not store what they hold";
  const auto holds_its_change = [&](const std::string& in_when) {
    for (const auto& [key, change] : changes)
      EXPECT_EQ(at_places_of(registry.get_item(key)->instance()->make_info(), change), change)
          << key << ": " << in_when;
  };

  // A kill of the game and its restart on the same store: each group loads what it stored.
  ASSERT_TRUE(game_.restart());
  ASSERT_TRUE(game_.to_lobby());
  holds_its_change("its change did not survive a restart");

  // The upload document holds every bound group's records under its key.
  const std::string upload = vesk::logic::save_data::util::util_save::build_document_text();
  json document;
  ASSERT_TRUE(vesk::platform::parse_json(upload, document));
  EXPECT_EQ(document.size(), changes.size());
  for (const auto& [key, change] : changes)
    EXPECT_EQ(document.value(key, json()), registry.get_item(key)->instance()->make_info())
        << key << ": the upload does not hold its records";

  // The account reset, and the boot it starts, which loads what the reset stored: each change
  // is a fresh game's value again.
  ASSERT_TRUE(vesk::logic::game::boot_loader::getInstance().reset_saved_data(true, true));
  ASSERT_TRUE(game_.to_lobby());
  for (const auto& [key, change] : changes)
    EXPECT_EQ(at_places_of(registry.get_item(key)->instance()->make_info(), change),
              at_places_of(fresh.at(key), change))
        << key << ": the reset of all saved data left its change (no reset joined, or one that stores nothing)";

  // The download brings each change back, stored.
  ASSERT_TRUE(vesk::logic::save_data::save_data_manager::getInstance().load_data_from_cloud(upload, true));
  holds_its_change("the download did not bring its change back");
  EXPECT_EQ(unstored_groups(), std::vector<std::string>{}) << "groups whose download was not stored";

  // The process reset that runs between tests: every group as the process started.
  game_.shut_down();
  for (const auto& [key, value] : held_values())
    EXPECT_EQ(value, at_process_start.at(key))
        << key << ": the process reset left its records (its owner never joined the reset registry)";
}

}  // namespace every_group_test
