// The recipes' own kinds against the registries: the ids this program declares beside the
// game's lists join what each registry expects, the start-up report names none of them, each
// registry holds exactly its listed and declared ids, and a recipe whose registration is left
// out is named by the report.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "common_lib/ids/declared_ids.h"
#include "common_lib/stage/stage_kind_registry.h"
#include "obj/reward/logic/reward_type_registry.h"
#include "platform/core/trace.h"
#include "recipes/recipe_game.h"
#include "recipes/recipe_ids.h"
#include "stages/world/game_ui/menu/menu_registry.h"
#include "ui/popup/gpu/popup_kind_registry.h"

namespace vesk::test::recipes {
namespace {

using common_lib::ids::listed_and_declared;
using common_lib::ids::named_id;
using common_lib::menu::menu_enum;
using common_lib::popup::popup_enums;
using common_lib::stage::stage_enum;
using common_lib::stage::stage_kind_registry;
using obj::reward::logic::reward_enum;
using obj::reward::logic::reward_type_registry;
using stages::world::game_ui::menu::menu_registry;
using ui::popup::gpu::popup_kind_registry;

std::set<unsigned> ids_of(const std::vector<named_id>& in_named) {
  std::set<unsigned> out;
  for (const auto& one : in_named) out.insert(one.id);
  return out;
}

std::vector<std::string> names_of(const std::vector<named_id>& in_named) {
  std::vector<std::string> out;
  for (const auto& one : in_named) out.emplace_back(one.name);
  return out;
}

// Takes the registration of in_id out of Registry; the answer puts it back.
template <class Registry>
std::function<void()> take_out(unsigned in_id) {
  auto d = Registry::remove(in_id);
  return d ? std::function<void()>([d] { (void)Registry::add(*d); }) : std::function<void()>();
}

using recipe_registrations = recipe_game;

TEST_F(recipe_registrations, the_declared_ids_join_their_lists_and_every_registry_holds_exactly_those) {
  using common_lib::ids::declared_ids;
  EXPECT_EQ(names_of(declared_ids<stage_enum>::all()), std::vector<std::string>{"ID_DUNGEON_RECIPE"});
  EXPECT_EQ(names_of(declared_ids<popup_enums>::all()),
            (std::vector<std::string>{"POPUP_RECIPE_WINDOW", "POPUP_RECIPE_RESULT"}));
  EXPECT_EQ(names_of(declared_ids<menu_enum>::all()), std::vector<std::string>{"TYPE_RECIPE"});
  EXPECT_EQ(names_of(declared_ids<reward_enum>::all()), std::vector<std::string>{"TYPE_RECIPE"});

  // Registered == listed and declared, for each registry that lists what it holds.
  const auto stage_ids = stage_kind_registry::ids();
  EXPECT_EQ(std::set<unsigned>(stage_ids.begin(), stage_ids.end()),
            ids_of(listed_and_declared<stage_enum>(stage_enum::kinds)));
  const auto popup_ids = popup_kind_registry::ids();
  EXPECT_EQ(std::set<unsigned>(popup_ids.begin(), popup_ids.end()),
            ids_of(listed_and_declared<popup_enums>(popup_enums::kinds)));
  for (const auto& k : declared_ids<popup_enums>::all())
    EXPECT_EQ(popup_kind_registry::registrations(k.id), 1u) << k.name << " registered by one source";
  std::set<unsigned> menus;
  for (const auto* d : menu_registry::all()) menus.insert(d->kind);
  EXPECT_EQ(menus, ids_of(listed_and_declared<menu_enum>(menu_enum::kinds)));
  for (const auto& t : listed_and_declared<reward_enum>(reward_enum::types))
    EXPECT_NE(reward_type_registry::find(t.id), nullptr) << t.name;

  // The installers' reports (windows, menus, rewards) named nothing missing, nor does the
  // display root's report of the stages.
  std::vector<std::string> lines = start_up_lines();
  platform::set_trace_sink([&lines](const std::string& in_line) { lines.push_back(in_line); });
  EXPECT_TRUE(stage_kind_registry::report_missing());
  platform::set_trace_sink(nullptr);
  for (const auto& line : lines) EXPECT_EQ(line.find("has no registered"), std::string::npos) << line;
}

// A recipe followed without one of its registrations: the report names the kind, as it names
// a listed one, and the registry takes it back.
TEST_F(recipe_registrations, a_recipe_left_without_its_registration_is_named_by_the_start_up_report) {
  struct row {
    const char* left_out;
    unsigned id;
    // Takes the registration out and answers the step that puts it back (none when there was
    // no registration to take out).
    std::function<void()> (*take_out)(unsigned);
    bool (*report)();
    std::vector<std::string> (*missing)();
  };
  const row rows[] = {
      {"ID_DUNGEON_RECIPE", common_lib::stage::stage_ids::ID_DUNGEON_RECIPE, &take_out<stage_kind_registry>,
       &stage_kind_registry::report_missing, &stage_kind_registry::missing},
      {"POPUP_RECIPE_WINDOW", common_lib::popup::popup_ids::POPUP_RECIPE_WINDOW, &take_out<popup_kind_registry>,
       &popup_kind_registry::report_missing, &popup_kind_registry::missing},
      {"POPUP_RECIPE_RESULT", common_lib::popup::popup_ids::POPUP_RECIPE_RESULT, &take_out<popup_kind_registry>,
       &popup_kind_registry::report_missing, &popup_kind_registry::missing},
      {"TYPE_RECIPE", common_lib::menu::menu_ids::TYPE_RECIPE, &take_out<menu_registry>, &menu_registry::report_missing,
       &menu_registry::missing},
      {"TYPE_RECIPE", obj::reward::logic::reward_type_ids::TYPE_RECIPE, &take_out<reward_type_registry>,
       &reward_type_registry::report_missing, &reward_type_registry::missing},
  };
  int n = 0;
  for (const auto& r : rows) {
    SCOPED_TRACE(std::to_string(n++) + " " + r.left_out);
    const auto put_back = r.take_out(r.id);
    ASSERT_TRUE(put_back) << "the recipe registers it";
    std::vector<std::string> lines;
    platform::set_trace_sink([&lines](const std::string& in_line) { lines.push_back(in_line); });
    EXPECT_FALSE(r.report());
    platform::set_trace_sink(nullptr);
    EXPECT_EQ(r.missing(), std::vector<std::string>{r.left_out});
    put_back();
    EXPECT_EQ(lines.size(), 1u);
    if (!lines.empty()) {
      EXPECT_NE(lines[0].find(r.left_out), std::string::npos) << lines[0];
    }
    EXPECT_TRUE(r.report());
  }
}

}  // namespace
}  // namespace vesk::test::recipes
