// Every dungeon with a card in the dungeon selection, played once in the whole game: the
// real document boots offline on the fake clock (each frame 1000/60 ms, seeded), the
// player's save is made one whose card is open, and then the player's own taps do the
// rest: the lobby's dungeon button, the card (and its paid-entry confirmation when one is
// asked), the fight, the result window's way out, and the lobby again with no window
// left open. A row that stalls says where: the step, the current stage, the battle's
// state and the windows open. (The main and the infinity dungeon and the arena have no
// card: the lobby's start and arena buttons enter them.)
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "common_lib/menu/menu_enum.h"
#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "contents/dungeon/logic/dungeon_bolteron/dungeon_bolteron_info_manager.h"
#include "contents/dungeon/logic/dungeon_info.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/dungeon/ui/dungeon_bolteron_return/dungeon_bolteron_return.h"
#include "contents/dungeon/ui/dungeon_bolteron_return_result/dungeon_bolteron_return_result.h"
#include "contents/dungeon/ui/dungeon_result/dungeon_result.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_normal/list/item.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_select.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_special/list/contents/contents_abstract.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_special/list/item.h"
#include "contents/dungeon/ui/dungeon_select/expedition/list/item.h"
#include "contents/dungeon/ui/dungeon_select/infinity_tower/dungeon_select_infinity_tower.h"
#include "contents/dungeon/ui/dungeon_select/list_page_abstract.h"
#include "contents/dungeon/ui/dungeon_select/obj/party_overview/party_item.h"
#include "contents/dungeon/ui/dungeon_select/obj/party_overview/party_list.h"
#include "contents/dungeon/ui/dungeon_select/obj/party_overview/party_overview.h"
#include "contents/dungeon/ui/dungeon_select/tab_list.h"
#include "contents/dungeon/ui/dungeon_time_attack_result/dungeon_time_attack_result.h"
#include "contents/dungeon/ui/dungeon_trial_result/dungeon_trial_result.h"
#include "contents/dungeon/ui/infinity_tower_result/infinity_tower_result.h"
#include "contents/expedition/ui/reward_clear/reward_clear.h"
#include "contents/pet/contents/manage_dungeon/manage_dungeon.h"
#include "contents/pet/contents/party/party_dungeon.h"
#include "contents/pet/contents/party/pet/party_pet_dungeon.h"
#include "contents/pet/contents/party/pet/party_pet_item.h"
#include "contents/pet/pet_manage_dungeon/pet_manage_dungeon.h"
#include "gpu_main.h"
#include "logic/battle/battle_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/services/registry.h"
#include "logic/services/story_service.h"
#include "logic/user/user_data.h"
#include "obj/hero/logic/info/hero_info.h"
#include "obj/hero/logic/info/hero_info_manager.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/party_info/pet_party_info.h"
#include "obj/pet/logic/party_info/pet_party_info_manager.h"
#include "obj/team/util/util_team_abstract.h"
#include "obj/unit/unit.h"
#include "platform/core/clock.h"
#include "platform/display/button.h"
#include "platform/display/display_stage.h"
#include "stages/dungeon_bolteron/dungeon_bolteron_enum.h"
#include "stages/dungeon_bolteron/stage_dungeon_bolteron.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/stage_ingame_abstract.h"
#include "stages/world/brain.h"
#include "stages/world/game_ui/menu/menu_abstract.h"
#include "stages/world/scene/ui_scene.h"
#include "stages/world/stage_world.h"
#include "support/harness.h"
#include "support/whole_game.h"
#include "tutorial/tutorial_data_manager.h"
#include "tutorial/tutorial_enum.h"
#include "tutorial/tutorial_manager.h"
#include "ui/common/tab/tab_btn_abstract.h"
#include "ui/gpu/list/list.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common_confirm/common_confirm.h"
#include "ui/util/gpu/text_button.h"

namespace {

namespace vp = vesk::platform;
namespace sel = vesk::contents::dungeon::ui::dungeon_select;
using vesk::common_lib::popup::popup_enums;
using vesk::common_lib::stage::stage_manager;
using vesk::contents::dungeon::logic::dungeon_info_manager;
using vesk::ui::popup::gpu::popup_manager;

constexpr int MAIN_DUNGEON = 20;
// The pets the player owns: the first four stand in the main party, which a dungeon's
// card copies into the dungeon's own party the first time it shows; the fifth joins
// through the dungeon party window opened from the card. An expedition copies nothing:
// all five join its party through that window.
constexpr int PETS[] = {1, 2, 3, 4, 5};
constexpr int MAIN_PARTY_PETS = 4;

bool is_expedition(unsigned in_stage) { return in_stage == 28 || in_stage == 29 || in_stage == 30 || in_stage == 32; }

const vp::display_object* text_btn(const std::shared_ptr<vesk::ui::util::gpu::text_button>& in_btn) {
  return in_btn ? in_btn->btn().get() : nullptr;
}

// The card of a dungeon on a list page of the selection (null until the list has it).
template <class Item>
std::shared_ptr<Item> card_of(const sel::dungeon_select& in_window, int in_page,
                              const std::function<int32_t(const Item&)>& in_dungeon_of, int32_t in_dungeon) {
  auto page = std::dynamic_pointer_cast<sel::list_page_abstract>(in_window.page(in_page));
  if (!page || !page->list()) return nullptr;
  for (std::size_t i = 0; i < page->list()->item_count(); ++i)
    if (auto c = std::dynamic_pointer_cast<Item>(page->list()->get_item(static_cast<int>(i)));
        c && in_dungeon_of(*c) == in_dungeon)
      return c;
  return nullptr;
}

template <class Window>
std::shared_ptr<Window> shown(unsigned in_kind) {
  auto& popups = popup_manager::getInstance();
  return popups.is_show(in_kind) ? std::dynamic_pointer_cast<Window>(popups.get_popup(in_kind)) : nullptr;
}

using finder = std::function<const vp::display_object*()>;

// The state of the current stage's brain; -1 off a battle stage.
int battle_state() {
  auto s = std::dynamic_pointer_cast<vesk::stages::ingame_abstract::stage_ingame_abstract>(
      stage_manager::getInstance().get_stage(stage_manager::getInstance().current_stage_id()));
  return s && s->brain_abstract() ? s->brain_abstract()->current_state_type() : -1;
}

const sel::dungeon_select* selection() { return shown<sel::dungeon_select>(popup_enums::POPUP_DUNGEON_SELECT).get(); }
using party_overview = sel::obj::party_overview::party_overview;
// The party shown on the card (or the tower's page) of a dungeon, while its page shows.
std::shared_ptr<party_overview> card_party(int in_tab, int32_t in_dungeon) {
  auto* w = selection();
  if (!w) return nullptr;
  switch (in_tab) {
    case 0: {
      auto p = std::dynamic_pointer_cast<sel::infinity_tower::dungeon_select_infinity_tower>(w->page(0));
      return p ? p->party() : nullptr;
    }
    case 1: {
      using item = sel::dungeon_normal::list::item;
      auto c = card_of<item>(
          *w, 1, [](const item& in_c) { return in_c.dungeon_index(); }, in_dungeon);
      return c ? c->party() : nullptr;
    }
    case 2: {
      using item = sel::dungeon_special::list::item;
      auto c = card_of<item>(
          *w, 2, [](const item& in_c) { return in_c.contents() ? in_c.contents()->dungeon_index() : -1; }, in_dungeon);
      return c ? c->contents()->party() : nullptr;
    }
    default: {
      using item = sel::expedition::list::item;
      auto c = card_of<item>(
          *w, 3, [](const item& in_c) { return in_c.dungeon_index(); }, in_dungeon);
      return c ? c->party() : nullptr;
    }
  }
}
std::shared_ptr<vesk::contents::pet::pet_manage_dungeon::pet_manage_dungeon> party_window() {
  return shown<vesk::contents::pet::pet_manage_dungeon::pet_manage_dungeon>(popup_enums::POPUP_PET_MANAGE_DUNGEON);
}
// The pets standing on the player's side of the battle now.
std::set<int> fielded_pets() {
  std::set<int> out;
  auto* side = vesk::logic::battle::battle_manager::getInstance().get_util_team(1);
  auto units = side ? side->get_unit_vec(true, nullptr, true) : nullptr;
  if (!units) return out;
  constexpr int UNIT_TYPE_PET = 1;
  for (const auto& u : *units)
    if (u && u->unit_type() == UNIT_TYPE_PET) out.insert(u->index());
  return out;
}

// The confirmation's yes, while one is asked.
const vp::display_object* confirm_yes() {
  auto w = shown<vesk::ui::popups::common_confirm::common_confirm>(popup_enums::POPUP_COMMON_CONFIRM);
  return w ? text_btn(w->btn_action()) : nullptr;
}

// One dungeon kind: its tab in the selection, the taps on its card, what the save holds
// beyond what opens every card, when its fight is over (its result window shows) and the
// taps that lead from there back to the lobby.
struct dungeon_row {
  const char* name;
  unsigned stage;
  int tab;
  std::vector<finder> enter;
  std::function<void()> prepare;
  std::function<bool()> fought;
  std::vector<finder> leave;
  // The fight fields every pet of the dungeon's party.
  bool fields_party = false;
};

std::function<bool()> window(unsigned in_kind) {
  return [in_kind] { return popup_manager::getInstance().is_show(in_kind); };
}
// The result windows of the hunt and the trial: the exit after a loss, the close after a
// clear (whose buttons challenge again).
template <class Window>
finder exit_or_close(unsigned in_kind) {
  return [in_kind]() -> const vp::display_object* {
    auto w = shown<Window>(in_kind);
    if (!w) return nullptr;
    if (w->btn_exit() && w->btn_exit()->visible()) return text_btn(w->btn_exit());
    return w->btn_close().get();
  };
}

// Names a row in gtest's messages.
void PrintTo(const dungeon_row& in_row, std::ostream* out_os) { *out_os << in_row.name; }

std::vector<dungeon_row> rows() {
  using vesk::common_lib::stage::stage_enum;
  namespace ui = vesk::contents::dungeon::ui;
  auto normal = [](int32_t in_dungeon) -> finder {
    return [in_dungeon]() -> const vp::display_object* {
      using item = sel::dungeon_normal::list::item;
      auto* w = selection();
      auto c = w ? card_of<item>(
                       *w, 1, [](const item& in_c) { return in_c.dungeon_index(); }, in_dungeon)
                 : nullptr;
      return c ? text_btn(c->btn_enter()) : nullptr;
    };
  };
  auto special = [](int32_t in_dungeon) -> finder {
    return [in_dungeon]() -> const vp::display_object* {
      using item = sel::dungeon_special::list::item;
      auto* w = selection();
      auto c = w ? card_of<item>(
                       *w, 2, [](const item& in_c) { return in_c.contents() ? in_c.contents()->dungeon_index() : -1; },
                       in_dungeon)
                 : nullptr;
      return c ? text_btn(c->contents()->btn_enter()) : nullptr;
    };
  };
  auto expedition = [](int32_t in_dungeon) -> finder {
    return [in_dungeon]() -> const vp::display_object* {
      using item = sel::expedition::list::item;
      auto* w = selection();
      auto c = w ? card_of<item>(
                       *w, 3, [](const item& in_c) { return in_c.dungeon_index(); }, in_dungeon)
                 : nullptr;
      return c ? text_btn(c->btn_action()) : nullptr;
    };
  };
  finder tower = []() -> const vp::display_object* {
    auto* w = selection();
    auto p = w ? std::dynamic_pointer_cast<sel::infinity_tower::dungeon_select_infinity_tower>(w->page(0)) : nullptr;
    return p ? text_btn(p->btn_enter()) : nullptr;
  };
  auto none = [] {};
  finder to_world = [] {
    auto w = shown<ui::dungeon_result::dungeon_result>(popup_enums::POPUP_DUNGEON_RESULT);
    return w ? text_btn(w->btn_world()) : nullptr;
  };
  auto watch = [&](const char* in_name, unsigned in_stage) {
    return dungeon_row{in_name,
                       in_stage,
                       3,
                       {expedition(in_stage), expedition(in_stage)},
                       none,
                       window(popup_enums::POPUP_EXPEDITION_REWARD_CLEAR),
                       {[] {
                         auto w = shown<vesk::contents::expedition::ui::reward_clear::reward_clear>(
                             popup_enums::POPUP_EXPEDITION_REWARD_CLEAR);
                         return w ? text_btn(w->btn_confirm()) : nullptr;
                       }}};
  };
  return {
      {"infinity_tower",
       stage_enum::ID_DUNGEON_INFINITY_TOWER,
       0,
       {tower},
       none,
       window(popup_enums::POPUP_INFINITY_TOWER_RESULT),
       {[] {
         auto w = shown<ui::infinity_tower_result::infinity_tower_result>(popup_enums::POPUP_INFINITY_TOWER_RESULT);
         return w ? text_btn(w->btn_exit()) : nullptr;
       }}},
      {"fire_mountain",
       stage_enum::ID_DUNGEON_FIRE_MOUNTAIN,
       1,
       {normal(25)},
       none,
       window(popup_enums::POPUP_DUNGEON_RESULT),
       {to_world},
       true},
      {"boss_dungeon",
       stage_enum::ID_DUNGEON_BOSS,
       1,
       {normal(27)},
       none,
       window(popup_enums::POPUP_DUNGEON_RESULT),
       {to_world},
       true},
      // The dragon hunt's replays are played with the game server, which these offline
      // runs lack: its card refuses with a word (dungeon_select_test), and its run and
      // result are played in dragon_run_test.
      {"trial",
       stage_enum::ID_DUNGEON_TRIAL,
       1,
       {normal(26)},
       none,
       window(popup_enums::POPUP_DUNGEON_TRIAL_RESULT),
       {exit_or_close<ui::dungeon_trial_result::dungeon_trial_result>(popup_enums::POPUP_DUNGEON_TRIAL_RESULT)}},
      // A climb under way, at level 2 with soul stones banked: it goes on from level to
      // level (a lost level is fought again), so once the level's fight is decided the
      // player leaves by the bar's return button, and the return's result leads home.
      {"bolteron",
       stage_enum::ID_DUNGEON_BOLTERON,
       2,
       {special(31)},
       [] {
         ASSERT_TRUE(dungeon_info_manager::getInstance().set_current_stage(31, 2, true));
         ASSERT_TRUE(
             vesk::contents::dungeon::logic::dungeon_bolteron_info_manager::getInstance().add_reserved_soul_stone(10));
       },
       [] {
         namespace be = vesk::stages::dungeon_bolteron;
         return battle_state() == be::dungeon_bolteron_enum::STATE_RESULT ||
                battle_state() == be::dungeon_bolteron_enum::STATE_STAGE_FAIL_MOVE;
       },
       {[]() -> const vp::display_object* {
          auto s = std::dynamic_pointer_cast<vesk::stages::dungeon_bolteron::stage_dungeon_bolteron>(
              stage_manager::getInstance().get_stage(31));
          return s ? text_btn(s->btn_return()) : nullptr;
        },
        [] {
          auto w =
              shown<ui::dungeon_bolteron_return::dungeon_bolteron_return>(popup_enums::POPUP_DUNGEON_BOLTERON_RETURN);
          return w ? text_btn(w->btn_return()) : nullptr;
        },
        confirm_yes,
        [] {
          auto w = shown<ui::dungeon_bolteron_return_result::dungeon_bolteron_return_result>(
              popup_enums::POPUP_DUNGEON_BOLTERON_RETURN_RESULT);
          return w ? text_btn(w->btn_confirm()) : nullptr;
        }},
       true},
      {"time_attack",
       stage_enum::ID_DUNGEON_TIME_ATTACK,
       2,
       {special(33)},
       none,
       window(popup_enums::POPUP_DUNGEON_TIME_ATTACK_RESULT),
       {[]() -> const vp::display_object* {
         auto w = shown<ui::dungeon_time_attack_result::dungeon_time_attack_result>(
             popup_enums::POPUP_DUNGEON_TIME_ATTACK_RESULT);
         return w ? w->btn_close().get() : nullptr;
       }}},
      watch("cursed_door", stage_enum::ID_DUNGEON_EXPEDITION_CURSED_DOOR),
      watch("slime_cave", stage_enum::ID_DUNGEON_EXPEDITION_SLIME_CAVE),
      watch("slime_gold_room", stage_enum::ID_DUNGEON_EXPEDITION_SLIME_GOLD_ROOM),
      watch("golem_room", stage_enum::ID_DUNGEON_EXPEDITION_GOLEM_ROOM),
  };
}

class dungeon_runs : public ::testing::TestWithParam<dungeon_row> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game_.boot({.folder = vesk::test::whole_game::test_folder("dungeon_runs")}));
    clock_ = game_.clock();
  }
  void TearDown() override { game_.shut_down(); }

  bool frames_until(const std::function<bool()>& in_done, double in_max_ms) {
    return game_.frames_until(in_done, in_max_ms);
  }
  void run_ms(double in_ms) { game_.run_ms(in_ms); }
  static unsigned stage_id() { return vesk::test::whole_game::stage_id(); }
  static std::shared_ptr<vesk::stages::world::stage_world> world() { return vesk::test::whole_game::world(); }
  static bool lobby_idle() { return vesk::test::whole_game::lobby_idle(); }
  static std::vector<unsigned> open_windows() {
    std::vector<unsigned> out;
    // The currency bar (kind 1) stands over every screen; it is no window of its own.
    for (unsigned kind = 0; kind < 1100; ++kind)
      if (kind != popup_enums::POPUP_STAT && popup_manager::getInstance().is_show(kind)) out.push_back(kind);
    return out;
  }
  // Where the row stands: its step, the current stage and its brain's state (and those the
  // fight passed through), the windows open and a tutorial playing.
  std::string where() const {
    std::string out = std::string(GetParam().name) + " at '" + step_ + "': stage " + std::to_string(stage_id()) +
                      ", state " + std::to_string(battle_state()) + ", windows [";
    for (unsigned kind : open_windows()) out += " " + std::to_string(kind);
    out += " ]";
    if (!states_.empty()) {
      out += ", states passed";
      for (int st : states_) out += " " + std::to_string(st);
    }
    auto& tutorials = vesk::tutorial::tutorial_manager::getInstance();
    if (tutorials.is_playing(0))
      out += ", tutorial " + std::to_string(tutorials.current_type()) + " step " +
             std::to_string(tutorials.current_step());
    return out;
  }
  // Whether a finger on the middle of the node lands on it (or on something inside it).
  bool reachable(const vp::display_object* in_node) const { return game_.reachable(in_node); }
  void tap(const vp::display_object* in_node) { game_.tap(*in_node); }
  // Waits until the node the finder names can be tapped and has settled (its window's
  // opening tween), then taps it; false when it never could be.
  bool tap_when(const std::function<const vp::display_object*()>& in_find, double in_max_ms = 10000) {
    if (!frames_until([&] { return reachable(in_find()); }, in_max_ms)) return false;
    run_ms(600);
    const auto* node = in_find();
    if (!reachable(node)) return false;
    tap(node);
    return true;
  }

  // A returning player whose save, once the boot has loaded it, opens every card: the
  // opening scenes and the tutorials of the lobby and the battles seen, the main dungeon
  // past every entry level (2000 at most), the first dragon hunt and the first trial
  // behind her, the infinity dungeon begun, a heroine and five pets strong enough to win
  // (in these dungeons the levels count for nothing, the reinforcements do), the pets in
  // every dungeon's party and star stones for the paid entries.
  void prepare_save() {
    ASSERT_TRUE(game_.saves_loaded());
    namespace te = vesk::tutorial;
    ASSERT_TRUE(game_.as_returning_player(
        {te::tutorial_enum::TYPE_LEVEL_UP, te::tutorial_enum::TYPE_SPEED_BUFF, te::tutorial_enum::TYPE_TAP_DRAGON,
         te::tutorial_enum::TYPE_REBIRTH, te::tutorial_enum::TYPE_SKILL, te::tutorial_enum::TYPE_MONSTER_SKILL,
         te::tutorial_enum::TYPE_PET_TAKE_2, te::tutorial_enum::TYPE_ARTIFACT, te::tutorial_enum::TYPE_EQUIPMENT,
         te::tutorial_enum::TYPE_REWARD_BOX, te::tutorial_enum::TYPE_MISSION, te::tutorial_enum::TYPE_PET_CARD,
         te::tutorial_enum::TYPE_DRAGON_STONE, te::tutorial_enum::TYPE_DRAGON_CLEAR,
         te::tutorial_enum::TYPE_TRIAL_INTRO, te::tutorial_enum::TYPE_TRIAL, te::tutorial_enum::TYPE_TRIAL_CLEAR,
         te::tutorial_enum::TYPE_REINFORCEMENT}));
    auto& records = dungeon_info_manager::getInstance();
    records.get_item(MAIN_DUNGEON)->reset_stage(3000, 3000, 3000);
    for (int id : {23, 26}) records.get_item(id)->reset_stage(2, 2, 2);
    // Reborn into the infinity dungeon: the lobby is the infinity lobby, whose menus show
    // (the rooms before it hold the crystal that leads there instead).
    records.get_item(21)->reset_stage(1, 1, 1);
    auto* heroine = vesk::obj::hero::logic::info::hero_info_manager::getInstance().info();
    heroine->set_level(300);
    heroine->set_reinforcement_lv(100);
    for (int index : PETS) {
      auto* pet = vesk::obj::pet::logic::info::pet_info_manager::getInstance().add_item(index, true);
      ASSERT_NE(pet, nullptr);
      pet->set_level(300);
      pet->set_star(5);
      pet->set_transcedence_lv(3);
      pet->set_reinforcement_lv(pet->reinforcement_lv_max());
    }
    auto& parties = vesk::obj::pet::logic::party_info::pet_party_info_manager::getInstance();
    for (int slot = 0; slot < MAIN_PARTY_PETS; ++slot)
      ASSERT_TRUE(parties.party_set(parties.current_party_index(), slot, PETS[slot]));
    ASSERT_TRUE(vesk::logic::user::user_data::getInstance().star_stone_add(100000, "", true));
    GetParam().prepare();
  }

  // On the card's page: the card shows the dungeon's party, a copy of the main party
  // made by this first showing (none for an expedition); its button opens the dungeon
  // party window, where the player sets the remaining pets into their slots (each pet's
  // party button, then the slot) and closes it. The dungeon's party is then what fights.
  void choose_party(const dungeon_row& in_row) {
    const auto dungeon = static_cast<int32_t>(in_row.stage);
    const bool expedition = is_expedition(in_row.stage);
    step_ = "card party";
    ASSERT_TRUE(frames_until([&] { return card_party(in_row.tab, dungeon) != nullptr; }, 5000)) << where();
    auto& records = dungeon_info_manager::getInstance();
    ASSERT_TRUE(records.get_item(dungeon)->did_set_party()) << where();
    const auto* own = records.get_party_data(dungeon);
    ASSERT_TRUE(own && own->size() >= 5) << where();
    for (int slot = 0; slot < 5; ++slot)
      EXPECT_EQ((*own)[slot], !expedition && slot < MAIN_PARTY_PETS ? PETS[slot] : -1)
          << "slot " << slot << "; " << where();
    step_ = "party button";
    ASSERT_TRUE(tap_when([&]() -> const vp::display_object* {
      auto party = card_party(in_row.tab, dungeon);
      return party ? text_btn(party->btn_change()) : nullptr;
    })) << where();
    ASSERT_TRUE(frames_until([&] { return party_window() && party_window()->dungeon_index() == dungeon; }, 3000))
        << where();
    for (int slot = expedition ? 0 : MAIN_PARTY_PETS; slot < 5; ++slot) {
      step_ = "party slot " + std::to_string(slot);
      vesk::logic::game::game_manager::getInstance().dispatch_event(
          vesk::logic::game::game_enum::EVENT_PARTY_MEMBER_CHANGE_SELECT,
          nlohmann::json{{"dungeon_index", dungeon}, {"party_index", -1}, {"pet_index", PETS[slot]}});
      ASSERT_TRUE(tap_when([slot]() -> const vp::display_object* {
        auto w = party_window();
        return w && w->party() && w->party()->party_pet() ? w->party()->party_pet()->get_item(slot) : nullptr;
      })) << where();
      ASSERT_EQ((*records.get_party_data(dungeon))[slot], PETS[slot]) << where();
    }
    party_.clear();
    for (int pet : *records.get_party_data(dungeon))
      if (pet >= 0) party_.insert(pet);
    EXPECT_EQ(party_.size(), 5u) << where();
    step_ = "party window close";
    ASSERT_TRUE(tap_when([]() -> const vp::display_object* {
      auto w = party_window();
      return w && w->manage() ? w->manage()->btn_close().get() : nullptr;
    })) << where();
    ASSERT_TRUE(frames_until([] { return !party_window(); }, 3000)) << where();
    // The card shows the party it now holds.
    auto party = card_party(in_row.tab, dungeon);
    ASSERT_TRUE(party) << where();
    EXPECT_EQ(party->slots()->items()[4]->pet_index(), PETS[4]) << where();
  }

  vesk::test::whole_game game_;
  std::shared_ptr<vp::fake_clock> clock_;
  std::set<int> party_;    // the pets of the dungeon's party once chosen
  std::set<int> fielded_;  // the pets seen on the player's side during the fight
  std::string step_ = "boot";
  std::vector<int> states_;  // the battle states the fight passed through, as seen per frame
};

TEST_P(dungeon_runs, the_card_enters_the_dungeon_whose_result_leads_back_to_the_lobby) {
  const auto& row = GetParam();
  const auto started = std::chrono::steady_clock::now();
  prepare_save();
  if (HasFatalFailure()) return;
  step_ = "lobby";
  ASSERT_TRUE(frames_until(lobby_idle, 120000)) << where();
  run_ms(3500);  // the entry curtain fades out

  step_ = "dungeon button";
  auto* menu = world()->ui_scene()->get_menu(vesk::common_lib::menu::menu_enum::TYPE_DUNGEON);
  ASSERT_TRUE(menu) << where();
  ASSERT_TRUE(tap_when([menu] { return menu->btn().get(); })) << where();
  ASSERT_TRUE(frames_until([] { return selection() && selection()->tabs(); }, 5000)) << where();
  if (row.tab != 0) {
    step_ = "tab";
    ASSERT_TRUE(tap_when([&]() -> const vp::display_object* {
      return dynamic_cast<vesk::ui::common::tab::tab_btn_abstract*>(selection()->tabs()->get_item(row.tab));
    })) << where();
    ASSERT_TRUE(frames_until(
        [&] { return selection() && selection()->current_page() && selection()->current_page()->type() == row.tab; },
        3000))
        << where();
  }
  choose_party(row);
  if (HasFatalFailure()) return;
  for (std::size_t i = 0; i < row.enter.size(); ++i) {
    step_ = "card tap " + std::to_string(i + 1);
    ASSERT_TRUE(tap_when(row.enter[i])) << where();
  }
  step_ = "entry";
  ASSERT_TRUE(frames_until(
      [&] {
        if (reachable(confirm_yes())) (void)tap_when(confirm_yes);
        return stage_id() == row.stage;
      },
      20000))
      << where();

  step_ = "fight";
  const double fight_start = clock_->now_ms();
  const int level_before = dungeon_info_manager::getInstance().get_current_stage(static_cast<int32_t>(row.stage));
  // The longest fight is the time attack's five minutes of battle time.
  ASSERT_TRUE(frames_until(
      [&] {
        if (states_.empty() || states_.back() != battle_state()) states_.push_back(battle_state());
        for (int pet : fielded_pets()) fielded_.insert(pet);
        return row.fought();
      },
      420000))
      << where();
  const double fight_s = (clock_->now_ms() - fight_start) / 1000;
  if (row.fields_party) {
    for (int pet : party_)
      EXPECT_TRUE(fielded_.count(pet)) << "pet " << pet << " of the party never fought; " << where();
  }
  const int level_after = dungeon_info_manager::getInstance().get_current_stage(static_cast<int32_t>(row.stage));
  for (std::size_t i = 0; i < row.leave.size(); ++i) {
    step_ = "result tap " + std::to_string(i + 1);
    ASSERT_TRUE(tap_when(row.leave[i])) << where();
  }
  step_ = "way back";
  ASSERT_TRUE(frames_until([] { return lobby_idle() && open_windows().empty(); }, 60000)) << where();
  run_ms(2000);
  EXPECT_TRUE(lobby_idle() && open_windows().empty()) << where();
  EXPECT_EQ(stage_manager::getInstance().prev_stage_id(), row.stage) << where();
  std::printf("[ run ] %s: %.1f s, a fight of %.1f s of game time, record %d -> %d\n", row.name,
              std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(), fight_s, level_before,
              level_after);
}

INSTANTIATE_TEST_SUITE_P(cards, dungeon_runs, ::testing::ValuesIn(rows()),
                         [](const auto& in_info) { return std::string(in_info.param.name); });

}  // namespace
