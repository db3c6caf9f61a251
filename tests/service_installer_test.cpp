// The services the game installs at start-up: every slot names the installer of its
// provider, and the start-up list installs the slot exactly when that file exists (a
// feature built but never installing its provider fails here, and so does a slot that
// names the wrong file); every step an installer's source defines joins the start-up list,
// and the game's enter-game steps are joined by their owners; the null stand-ins answer as an
// absent feature would, with no data of the feature's own.
#include "service_installer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "logic/game/boot_loader.h"
#include "logic/services/dungeon_service.h"
#include "logic/services/registry.h"
#include "logic/services/shop_service.h"
#include "logic/services/start_up.h"
#include "obj/unit/deco/deco_parts.h"
#include "obj/unit/game_obj_parts.h"
#include "support/shell_fixture.h"

namespace {

using vesk::logic::services::registry;

class service_slots : public shell_test::shell_fixture {};

TEST_F(service_slots, the_start_up_list_installs_a_slot_exactly_when_its_providers_installer_exists) {
  // The fixture wired the features as a test does; a reset takes every provider out, and
  // leaves the hooks' shares, which are wiring.
  registry::reset();
  for (const auto& slot : registry::slots())
    EXPECT_EQ(slot.installed, slot.wiring) << slot.name << (slot.wiring ? " lost its share" : " answers after a reset");
  vesk::service_installer::install();
  ASSERT_FALSE(registry::slots().empty());
  for (const auto& slot : registry::slots()) {
    SCOPED_TRACE(slot.name);
    ASSERT_FALSE(slot.provider.empty()) << "the slot names no installer of its provider";
    const bool exists = std::filesystem::exists(std::filesystem::path(VESK_SOURCE_DIR) / "src" / slot.provider);
    if (slot.installed_at_run) {
      // The entry point, the shell root, the document object and the boot install these
      // when the game runs.
      EXPECT_TRUE(exists) << slot.provider << " does not exist";
      EXPECT_FALSE(slot.installed) << "the running program installs it, not the start-up list";
      continue;
    }
    EXPECT_EQ(slot.installed, exists) << slot.provider
                                      << (exists ? " exists but nothing installs the provider"
                                                 : " does not exist, yet a provider is installed");
  }
  registry::reset();
  for (const auto& slot : registry::slots()) EXPECT_EQ(slot.installed, slot.wiring) << slot.name;
}

TEST_F(service_slots, the_hooks_shares_joined_as_the_program_started_and_stay) {
  // The field-object kind joined its share and the buff kind its marks while the program
  // started; neither a reset nor running the wiring phase again replaces them.
  using vesk::logic::services::start_up_list;
  using vesk::logic::services::start_up_phase;
  auto* objs = &vesk::obj::unit::joined_game_obj_parts();
  EXPECT_EQ(dynamic_cast<vesk::obj::unit::null_game_obj_parts*>(objs), nullptr);
  EXPECT_TRUE(vesk::obj::unit::deco::deco_parts::make_buff_marks());
  const auto owners = start_up_list::owners(start_up_phase::wiring);
  // The kinds' registrations are wiring steps too, one per kind.
  for (const char* owner : {"game_obj", "stage_kind:ID_WORLD", "lobby_menu:TYPE_ALBUM", "reward_type:TYPE_GOLD_BOX",
                            "popup_window:POPUP_PAUSE"})
    EXPECT_NE(std::find(owners.begin(), owners.end(), owner), owners.end()) << owner;
  start_up_list::run(start_up_phase::wiring);
  EXPECT_TRUE(start_up_list::run(start_up_phase::wiring, "game_obj"));
  EXPECT_FALSE(start_up_list::run(start_up_phase::wiring, "no_such_owner"));
  registry::reset();
  EXPECT_EQ(&vesk::obj::unit::joined_game_obj_parts(), objs);
  EXPECT_TRUE(vesk::obj::unit::deco::deco_parts::make_buff_marks());
}

// One installer's source as the start-up list sees it: the functions of no arguments it
// defines at namespace scope or as its class's members (name and body), and its
// VESK_START_UP lines (phase, owner, the function named).
struct installer_source {
  struct line {
    std::string phase, owner, step;
  };
  std::map<std::string, std::string> bodies;  // by the function's last name
  std::map<std::string, std::string> shown;   // the name as the source writes it
  std::vector<line> lines;
};

installer_source read_installer(const std::filesystem::path& in_file) {
  std::ifstream in(in_file);
  std::stringstream all;
  all << in.rdbuf();
  const std::string text = all.str();
  installer_source out;
  // A definition starts a line (clang-format indents no namespace, and a member of a local
  // adapter stands indented): "void name() {" or "void x_installer::name() {".
  static const std::regex definition(R"((^|\n)void ((?:\w+::)*(\w+))\(\) \{)");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), definition); it != std::sregex_iterator(); ++it) {
    std::size_t at = static_cast<std::size_t>(it->position(0) + it->length(0));
    int depth = 1;
    const std::size_t from = at;
    for (; at < text.size() && depth > 0; ++at) depth += text[at] == '{' ? 1 : text[at] == '}' ? -1 : 0;
    out.bodies[(*it)[3]] = text.substr(from, at - from - 1);
    out.shown[(*it)[3]] = (*it)[2];
  }
  static const std::regex joined(R"(VESK_START_UP\((\w+), (\w+), &(?:\w+::)*(\w+)\))");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), joined); it != std::sregex_iterator(); ++it)
    out.lines.push_back({(*it)[1], (*it)[2], (*it)[3]});
  return out;
}

// Whether in_body calls in_name or hands it on ("name(" or "&name", after no letter of another
// name): an enter-game part may be a function of the file's own.
bool uses(const std::string& in_body, const std::string& in_name) {
  return std::regex_search(in_body, std::regex("(^|[^\\w:]|::)" + in_name + "\\(|&(\\w+::)*" + in_name + "\\b"));
}

// A step of an installer's source that no VESK_START_UP line joins never runs, and nothing
// else says so: its save-group binds, its resets of saved data, its enter-game parts and its
// menus are simply missing from the game. So every function of no arguments that an
// installer's source (src/**/*_installer.cpp, but the runner service_installer.cpp) defines is
// a step that a VESK_START_UP line of that source joins, a helper that a joined step calls or
// hands on (an enter-game part), or the whole package for a test that wires it alone (a body of
// nothing but calls of its joined steps). Each line's owner is then on the start-up list under
// its phase.
TEST(start_up_lines, every_step_an_installer_defines_is_joined_under_its_owner) {
  using vesk::logic::services::start_up_list;
  using vesk::logic::services::start_up_phase;
  const std::map<std::string, start_up_phase> phases = {{"wiring", start_up_phase::wiring},
                                                        {"providers", start_up_phase::providers},
                                                        {"features", start_up_phase::features}};
  const auto src = std::filesystem::path(VESK_SOURCE_DIR) / "src";
  int files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
    const std::string name = entry.path().filename().string();
    if (name.size() < 14 || name.substr(name.size() - 14) != "_installer.cpp" || name == "service_installer.cpp")
      continue;
    ++files;
    const std::string file = std::filesystem::relative(entry.path(), src).string();
    const auto source = read_installer(entry.path());
    std::set<std::string> owners;
    std::set<std::string> joined;
    for (const auto& l : source.lines) {
      owners.insert(l.owner);
      joined.insert(l.step);
      const auto phase = phases.find(l.phase);
      if (phase == phases.end()) {
        ADD_FAILURE() << l.owner << ": " << file << " joins it in no phase (" << l.phase << ")";
        continue;
      }
      const auto listed = start_up_list::owners(phase->second);
      EXPECT_NE(std::find(listed.begin(), listed.end(), l.owner), listed.end())
          << l.owner << ": its " << l.phase << " step (" << file << ") is not on the start-up list";
    }
    std::string owned;
    for (const auto& o : owners) owned += (owned.empty() ? "" : ", ") + o;
    EXPECT_FALSE(source.lines.empty()) << file << ": no VESK_START_UP line: none of its steps ever runs";
    // The helpers: what a joined step calls, and what those call.
    std::set<std::string> reached = joined;
    for (bool more = true; more;) {
      more = false;
      for (const auto& [fn, body] : source.bodies)
        if (!reached.count(fn))
          for (const auto& by : reached)
            if (source.bodies.count(by) && uses(source.bodies.at(by), fn)) {
              more = reached.insert(fn).second;
              break;
            }
    }
    for (const auto& [fn, body] : source.bodies) {
      if (reached.count(fn)) continue;
      // The whole package for a test: nothing but calls of joined steps.
      std::string rest = std::regex_replace(body, std::regex(R"(\s+)"), "");
      for (const auto& step : joined) rest = std::regex_replace(rest, std::regex(step + R"(\(\);)"), "");
      if (rest.empty() && body.find('(') != std::string::npos) continue;
      ADD_FAILURE() << (owned.empty() ? file : owned + " (" + file + ")") << ": " << source.shown.at(fn)
                    << " is no step of the start-up list (no VESK_START_UP line of the file names it), so it "
                       "never runs: what it binds, resets or joins is missing from the game";
    }
  }
  EXPECT_GT(files, 30) << "the installers' sources were not found under " << src;
}

// The enter-game steps' parts that the game's features join from their installers, by step
// and running order: a part whose join, or whose installer's features line, was lost is named
// here by its owner (boot_loader keeps no other list of them). A new part adds its row, and
// its line in the table of boot_loader.h.
TEST_F(service_slots, every_enter_game_part_of_the_game_is_joined_by_its_owner) {
  vesk::service_installer::install();
  struct part {
    int step, order;
    std::string owner;
    bool operator<(const part& o) const { return std::tie(step, order, owner) < std::tie(o.step, o.order, o.owner); }
  };
  const std::set<part> expected = {
      {2, 0, "hero"},       {3, 0, "equipment"},      {4, 1, "pvp"},         {5, 0, "pet"},
      {5, 1, "dungeon"},    {6, 0, "ring_pet"},       {7, 0, "equipment"},   {9, 0, "artifact"},
      {10, 0, "equipment"}, {11, 0, "pet"},           {12, 0, "reward_box"}, {13, 0, "skill"},
      {14, 0, "buff_doll"}, {15, 0, "ring_pet"},      {16, 0, "equipment"},  {17, 0, "animal"},
      {18, 0, "mission"},   {19, 0, "dungeon"},       {19, 1, "buff_doll"},  {19, 2, "dungeon_bolteron"},
      {22, 1, "artifact"},  {22, 2, "account_reset"},
  };
  std::set<part> joined;
  for (const auto& p : vesk::logic::game::boot_loader::getInstance().enter_game_parts())
    joined.insert({p.step, p.order, p.owner});
  for (const auto& p : expected)
    EXPECT_TRUE(joined.count(p)) << p.owner << ": its part of enter-game step " << p.step << " (order " << p.order
                                 << ") is not joined: its installer's join_enter_game_step call, or its "
                                    "VESK_START_UP(features, ...) line, is missing";
  for (const auto& p : joined)
    EXPECT_TRUE(expected.count(p)) << p.owner << ": joins a part of enter-game step " << p.step << " (order " << p.order
                                   << ") that this list does not hold: add its row here";
}

TEST_F(service_slots, null_stand_ins_answer_as_absent_features) {
  // No goods table without the shop, no normal dungeon without the dungeon records.
  for (int goods : {11, 12, 44, 47, 51, 57, 69})
    EXPECT_FALSE(::vesk::logic::services::shop().get_item_data(goods)) << goods;
  EXPECT_EQ(::vesk::logic::services::dungeons().get_normal_dungeon_index(), -1);
}

TEST_F(service_slots, the_shop_prices_goods_from_its_goods_table) {
  vesk::service_installer::install();
  struct row {
    int goods, pay_type;
    double cost;
  };
  // The pet draws, the rebirth-stone restore, the passive slot and the two skill resets.
  for (const auto& r : {row{11, 1, 200}, row{12, 1, 300}, row{69, 1, 250}, row{44, 1, 1000}, row{47, 1, 2000},
                        row{51, 1, 1000}, row{57, 1, 1500}, row{0, 2, 3300}, row{72, 7, 15000}}) {
    const auto price = ::vesk::logic::services::shop().get_item_data(r.goods);
    ASSERT_TRUE(price) << r.goods;
    EXPECT_EQ(price->pay_type, r.pay_type) << r.goods;
    EXPECT_DOUBLE_EQ(price->price, r.cost) << r.goods;
  }
  EXPECT_FALSE(::vesk::logic::services::shop().get_item_data(73));
  EXPECT_FALSE(::vesk::logic::services::shop().get_item_data(-1));
}

}  // namespace
