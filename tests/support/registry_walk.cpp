#include "support/registry_walk.h"

#include <any>
#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "common_lib/ids/declared_ids.h"
#include "common_lib/menu/menu_enum.h"
#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_kind_registry.h"
#include "common_lib/stage/stage_manager.h"
#include "contents/dungeon/logic/dungeon_info.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_normal/list/item.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_select.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_special/list/contents/contents_abstract.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_special/list/item.h"
#include "contents/dungeon/ui/dungeon_select/expedition/list/item.h"
#include "contents/dungeon/ui/dungeon_select/infinity_tower/dungeon_select_infinity_tower.h"
#include "contents/dungeon/ui/dungeon_select/list_page_abstract.h"
#include "contents/dungeon/ui/dungeon_select/obj/party_overview/party_overview.h"
#include "contents/dungeon/ui/dungeon_select/tab_list.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "logic/user/user_data.h"
#include "obj/hero/logic/info/hero_info.h"
#include "obj/hero/logic/info/hero_info_manager.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "obj/pet/logic/party_info/pet_party_info_manager.h"
#include "platform/display/button.h"
#include "platform/display/display_stage.h"
#include "platform/display/geometry.h"
#include "stages/world/game_ui/menu/menu_abstract.h"
#include "stages/world/game_ui/menu/menu_registry.h"
#include "stages/world/scene/ui_scene.h"
#include "stages/world/stage_world.h"
#include "support/whole_game.h"
#include "tutorial/tutorial_data_manager.h"
#include "tutorial/tutorial_enum.h"
#include "ui/gpu/list/list.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common_confirm/common_confirm.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::test {

namespace {

namespace sel = contents::dungeon::ui::dungeon_select;
using common_lib::popup::popup_enums;
using common_lib::stage::stage_enum;
using ui::popup::gpu::popup_manager;

const platform::display_object* button_of(const std::shared_ptr<ui::util::gpu::text_button>& in_btn) {
  return in_btn ? in_btn->btn().get() : nullptr;
}

std::shared_ptr<sel::dungeon_select> selection() {
  auto& popups = popup_manager::getInstance();
  if (!popups.is_show(popup_enums::POPUP_DUNGEON_SELECT)) return nullptr;
  return std::dynamic_pointer_cast<sel::dungeon_select>(popups.get_popup(popup_enums::POPUP_DUNGEON_SELECT));
}

// The kinds with a game type that no card nor entry of the dungeon selection plays, each with
// what enters it instead. A kind without a game type is no card's (a card plays a game type):
// the game enters it by a stage change (the lobby, the login, the story scenes, the rebirth) or
// not at all (scripts/opener-exceptions.txt).
struct entered_elsewhere {
  unsigned id;
  const char* by;
};
constexpr entered_elsewhere ENTERED_ELSEWHERE[] = {
    {stage_enum::ID_DUNGEON_STORY, "the lobby's start button, the main progression"},
    {stage_enum::ID_DUNGEON_INFINITY, "the lobby's start button, once the infinity dungeon has begun"},
    {stage_enum::ID_DUNGEON_PVP, "the match of the PvP window"},
};

bool is_entered_elsewhere(unsigned in_stage_id) {
  for (const auto& e : ENTERED_ELSEWHERE)
    if (e.id == in_stage_id) return true;
  return false;
}

// A card of the selection: the enter button of a dungeon's card on the page of one tab (null
// while the page has built no such card), and the page's list (none on the tower's page, which
// is no list).
struct card {
  const platform::display_object* enter = nullptr;
  std::shared_ptr<ui::gpu::list::list> list;
};

// The card of in_dungeon on the tab's page while it shows. A recycling list holds a row for
// every card but builds only the rows its sprites show, so a card past them has no button yet.
card card_on_page(int in_tab, int32_t in_dungeon) {
  auto w = selection();
  if (!w) return {};
  if (auto tower = std::dynamic_pointer_cast<sel::infinity_tower::dungeon_select_infinity_tower>(w->page(in_tab))) {
    if (tower->party() && tower->party()->dungeon_index() == in_dungeon)
      return {button_of(tower->btn_enter()), nullptr};
    return {};
  }
  auto page = std::dynamic_pointer_cast<sel::list_page_abstract>(w->page(in_tab));
  if (!page || !page->list()) return {};
  const auto& list = page->list();
  for (std::size_t i = 0; i < list->item_count(); ++i) {
    const auto one = list->get_item(static_cast<int>(i));
    if (auto c = std::dynamic_pointer_cast<sel::dungeon_special::list::item>(one);
        c && c->dungeon_index() == in_dungeon && c->contents())
      return {button_of(c->contents()->btn_enter()), list};
    if (auto c = std::dynamic_pointer_cast<sel::dungeon_normal::list::item>(one);
        c && c->dungeon_index() == in_dungeon && c->btn_enter())
      return {button_of(c->btn_enter()), list};
    if (auto c = std::dynamic_pointer_cast<sel::expedition::list::item>(one);
        c && c->dungeon_index() == in_dungeon && c->btn_action())
      return {button_of(c->btn_action()), list};
  }
  return {nullptr, list};
}

// No window shows but the currency bar (POPUP_STAT), which stands over every screen.
bool no_window() {
  auto shown = shown_windows();
  shown.erase(popup_enums::POPUP_STAT);
  return shown.empty();
}

// Hides every window as its own close does (a window's loading circle goes with it) and lets
// the hidden ones fade out, until the game takes touches again.
void close_windows(whole_game& io_game) {
  auto& popups = popup_manager::getInstance();
  // The hide is asked again every frame: a window still being built (one without an atlas
  // of its own, in its first frame) keeps showing through a hide asked then.
  (void)io_game.frames_until(
      [&popups] {
        for (unsigned kind : shown_windows())
          if (kind != popup_enums::POPUP_STAT) (void)popups.hide(kind);
        const auto& root = logic::game::game_manager::getInstance().gpu_root();
        return no_window() && root && root->touchable();
      },
      3000);
  io_game.run_ms(300);
}

// Opens the selection on the tab; false when its page does not come up.
bool open_tab(whole_game& io_game, int in_tab) {
  if (!popup_manager::getInstance().show(popup_enums::POPUP_DUNGEON_SELECT, std::any(in_tab))) return false;
  return io_game.frames_until(
      [&] {
        auto w = selection();
        return w && w->current_page() && w->current_page()->type() == in_tab;
      },
      2000);
}

// Where a list stands: its first row shown and its content's offset.
std::pair<int, double> place_of(const ui::gpu::list::list& in_list) {
  return {in_list.current_top_item_index(), in_list.offset()};
}

std::string name_of_stage(unsigned in_stage_id) {
  for (const auto& k : common_lib::ids::listed_and_declared<stage_enum>(stage_enum::kinds))
    if (k.id == in_stage_id) return k.name;
  return "stage " + std::to_string(in_stage_id);
}

std::string name_of_menu(unsigned in_kind) {
  for (const auto& k :
       common_lib::ids::listed_and_declared<common_lib::menu::menu_enum>(common_lib::menu::menu_enum::kinds))
    if (k.id == in_kind) return k.name;
  return "menu " + std::to_string(in_kind);
}

}  // namespace

std::set<unsigned> shown_windows() {
  std::set<unsigned> out;
  auto& popups = popup_manager::getInstance();
  for (unsigned kind : ui::popup::gpu::popup_kind_registry::ids())
    if (popups.is_show(kind)) out.insert(kind);
  return out;
}

void prepare_dungeon_entries() {
  auto& records = contents::dungeon::logic::dungeon_info_manager::getInstance();
  records.get_item(stage_enum::ID_DUNGEON_STORY)->reset_stage(3000, 3000, 3000);
  records.get_item(stage_enum::ID_DUNGEON_INFINITY)->reset_stage(1, 1, 1);
  // The dragon hunt and the trial cleared once: their cards play the replays. The lobby's
  // scenes of those first runs are seen.
  records.get_item(stage_enum::ID_DUNGEON_DRAGON)->reset_stage(2, 2, 2);
  records.get_item(stage_enum::ID_DUNGEON_TRIAL)->reset_stage(2, 2, 2);
  auto& seen = tutorial::tutorial_data_manager::getInstance();
  using te = tutorial::tutorial_enum;
  for (int id : {te::TYPE_DRAGON_STONE, te::TYPE_DRAGON_CLEAR, te::TYPE_TRIAL, te::TYPE_TRIAL_CLEAR})
    seen.push_data(id, true);
  auto* heroine = obj::hero::logic::info::hero_info_manager::getInstance().info();
  heroine->set_level(300);
  auto& pets = obj::pet::logic::info::pet_info_manager::getInstance();
  auto& parties = obj::pet::logic::party_info::pet_party_info_manager::getInstance();
  for (int pet = 1; pet <= 5; ++pet) {
    if (auto* info = pets.add_item(pet, true)) info->set_level(300);
    if (pet <= 4) (void)parties.party_set(parties.current_party_index(), pet - 1, pet);
  }
  // An expedition starts only with a party of its own (its card copies none): one more pet
  // each.
  int pet = 6;
  for (unsigned id : common_lib::stage::stage_kind_registry::ids()) {
    if (!common_lib::stage::stage_manager::is_dungeon_expedition(static_cast<int32_t>(id))) continue;
    auto record = records.get_item(static_cast<int32_t>(id));
    if (!record) continue;
    if (auto* info = pets.add_item(pet, true)) info->set_level(300);
    const std::vector<int32_t> party = {pet++};
    (void)record->copy_party_data(&party);
  }
  (void)logic::user::user_data::getInstance().star_stone_add(100000, "", true);
}

card_reach reach_dungeon_card(whole_game& io_game, int in_tab, unsigned in_stage_id) {
  const auto dungeon = static_cast<int32_t>(in_stage_id);
  card_reach out;
  for (;; ++out.drags) {
    // The window's opening tween and a fling come to rest first.
    io_game.run_ms(700);
    const auto found = card_on_page(in_tab, dungeon);
    out.built = out.built || found.enter != nullptr;
    if (found.enter && io_game.reachable(found.enter)) {
      out.enter = found.enter;
      return out;
    }
    // The tower's page, which does not scroll, or a list dragged as far as drags take it.
    if (!found.list || !found.list->sprite() || out.drags >= 24) return out;
    const auto before = place_of(*found.list);
    const auto view = found.list->sprite()->get_bounds(io_game.display().get());
    io_game.drag(view.x + view.width * 5 / 6, view.y + view.height / 2, -view.width / 3);
    io_game.run_ms(700);
    if (place_of(*found.list) == before) {
      // The list's end: a last look at what the drag brought in.
      const auto last = card_on_page(in_tab, dungeon);
      out.built = out.built || last.enter != nullptr;
      if (last.enter && io_game.reachable(last.enter)) out.enter = last.enter;
      return out;
    }
  }
}

std::string enter_by_card(whole_game& io_game, const platform::display_object& in_enter, unsigned in_stage_id) {
  const std::string name = name_of_stage(in_stage_id);
  auto& stages = common_lib::stage::stage_manager::getInstance();
  auto& popups = popup_manager::getInstance();
  auto asked = [&popups] { return popups.is_show(popup_enums::POPUP_COMMON_CONFIRM); };
  const auto& records = contents::dungeon::logic::dungeon_info_manager::getInstance();
  const auto dungeon = static_cast<int32_t>(in_stage_id);
  const bool was_playing = records.is_playing_expedition(dungeon);
  io_game.tap(in_enter);
  // An expedition's first tap starts it, and a second tap watches it on its stage.
  if (!was_playing && records.is_playing_expedition(dungeon)) {
    io_game.run_ms(300);
    if (io_game.reachable(&in_enter)) io_game.tap(in_enter);
  }
  const bool entered = io_game.frames_until(
      [&] {
        if (asked()) {
          auto ask = std::dynamic_pointer_cast<ui::popups::common_confirm::common_confirm>(
              popups.get_popup(popup_enums::POPUP_COMMON_CONFIRM));
          if (const auto* yes = ask ? button_of(ask->btn_action()) : nullptr; yes && io_game.reachable(yes)) {
            io_game.run_ms(600);
            io_game.tap(*yes);
          }
        }
        return stages.current_stage_id() == in_stage_id;
      },
      20000);
  if (!entered) {
    close_windows(io_game);
    return name + ": the tap on its card did not enter its stage (the current stage is " +
           std::to_string(stages.current_stage_id()) + ")";
  }
  return {};
}

std::string enter_dungeon(whole_game& io_game, unsigned in_stage_id) {
  const std::string name = name_of_stage(in_stage_id);
  std::string unreachable;
  for (int t = sel::tab_list::TAB_INFINITY_TOWER; t <= sel::tab_list::TAB_EXPEDITION; ++t) {
    close_windows(io_game);
    if (!open_tab(io_game, t)) continue;
    const auto reach = reach_dungeon_card(io_game, t, in_stage_id);
    if (reach.enter) return enter_by_card(io_game, *reach.enter, in_stage_id);
    if (reach.built && unreachable.empty())
      unreachable = name + ": its card on tab " + std::to_string(t) + " cannot be brought where a finger reaches it";
  }
  close_windows(io_game);
  return unreachable.empty() ? name + ": no card on a tab of the dungeon selection enters it" : unreachable;
}

std::vector<std::string> walk_dungeons(whole_game& io_game, std::vector<std::string>* out_walked) {
  std::vector<std::string> faults;
  for (const auto& e : ENTERED_ELSEWHERE)
    if (const auto* kind = common_lib::stage::stage_kind_registry::find(e.id); !kind || kind->game_type < 0)
      faults.push_back(name_of_stage(e.id) + ": the walk leaves it to " + e.by +
                       ", but no kind with a game type is registered for it");
  for (unsigned id : common_lib::stage::stage_kind_registry::ids()) {
    const auto* kind = common_lib::stage::stage_kind_registry::find(id);
    if (!kind || kind->game_type < 0 || is_entered_elsewhere(id)) continue;
    if (out_walked) out_walked->push_back(kind->constant);
    if (auto fault = enter_dungeon(io_game, id); !fault.empty()) {
      faults.push_back(fault);
      continue;
    }
    io_game.run_ms(1000);
    close_windows(io_game);
    (void)logic::game::game_etc_manager::getInstance().exit_ingame();
    if (!io_game.frames_until(whole_game::lobby_idle, 60000))
      faults.push_back(std::string(kind->constant) + ": its stage did not lead back to the idle lobby");
    io_game.run_ms(500);
  }
  close_windows(io_game);
  return faults;
}

std::vector<std::string> walk_lobby_menus(whole_game& io_game, std::vector<std::string>* out_no_window,
                                          std::vector<std::string>* out_walked) {
  std::vector<std::string> faults;
  auto world = whole_game::world();
  if (!world || !world->ui_scene()) return {"the lobby has no UI scene"};
  close_windows(io_game);
  // Two menus given one slot: the later one covers the earlier, which a finger then misses.
  std::vector<std::pair<std::string, platform::rectangle>> spots;
  for (const auto* d : stages::world::game_ui::menu::menu_registry::lobby()) {
    auto* menu = world->ui_scene()->get_menu(d->kind);
    if (!menu || !menu->visible() || !menu->stage() || !menu->btn()) continue;
    const auto spot = menu->btn()->get_bounds(nullptr);
    for (const auto& [other, taken] : spots)
      if (!spot.intersection(taken).empty())
        faults.push_back(name_of_menu(d->kind) + ": its button stands on the button of " + other);
    spots.emplace_back(name_of_menu(d->kind), spot);
  }
  for (const auto* d : stages::world::game_ui::menu::menu_registry::lobby()) {
    const std::string name = name_of_menu(d->kind);
    auto* menu = world->ui_scene()->get_menu(d->kind);
    // A lobby of this state that places no such menu.
    if (!menu || !menu->visible() || !menu->stage()) continue;
    if (out_walked) out_walked->push_back(name);
    // The window closed before lets the touches through again once it has gone.
    if (!menu->btn() || !io_game.frames_until([&] { return io_game.reachable(menu->btn().get()); }, 3000)) {
      faults.push_back(name + ": a finger on its button does not reach it");
      continue;
    }
    const auto before = shown_windows();
    io_game.tap(*menu->btn());
    const bool opened = io_game.frames_until(
        [&] {
          for (unsigned kind : shown_windows())
            if (!before.count(kind)) return true;
          return false;
        },
        3000);
    if (!opened && out_no_window) out_no_window->push_back(name);
    close_windows(io_game);
    // A menu that unfolds others folds them again on a second tap.
    if (!opened) {
      io_game.tap(*menu->btn());
      io_game.run_ms(500);
      close_windows(io_game);
    }
    if (!whole_game::lobby_idle()) faults.push_back(name + ": its tap left the idle lobby");
  }
  return faults;
}

}  // namespace vesk::test
