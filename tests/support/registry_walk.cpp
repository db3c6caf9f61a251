#include "support/registry_walk.h"

#include <any>
#include <functional>
#include <memory>
#include <set>
#include <utility>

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

// The windows of registered kinds that show now.
std::set<unsigned> shown_windows() {
  std::set<unsigned> out;
  auto& popups = popup_manager::getInstance();
  for (unsigned kind : ui::popup::gpu::popup_kind_registry::ids())
    if (popups.is_show(kind)) out.insert(kind);
  return out;
}

const platform::display_object* button_of(const std::shared_ptr<ui::util::gpu::text_button>& in_btn) {
  return in_btn ? in_btn->btn().get() : nullptr;
}

std::shared_ptr<sel::dungeon_select> selection() {
  auto& popups = popup_manager::getInstance();
  if (!popups.is_show(popup_enums::POPUP_DUNGEON_SELECT)) return nullptr;
  return std::dynamic_pointer_cast<sel::dungeon_select>(popups.get_popup(popup_enums::POPUP_DUNGEON_SELECT));
}

// A card of the selection: the enter button of a dungeon's card on the page of one tab, and the
// list it stands in (none on the tower's page, which is no list).
struct card {
  const platform::display_object* enter = nullptr;
  std::shared_ptr<ui::gpu::list::list> list;
};

// The card of in_dungeon on the tab's page while it shows; an empty card when the page holds none.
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
    if (auto c = std::dynamic_pointer_cast<sel::dungeon_normal::list::item>(one); c && c->dungeon_index() == in_dungeon)
      return {button_of(c->btn_enter()), list};
    if (auto c = std::dynamic_pointer_cast<sel::expedition::list::item>(one); c && c->dungeon_index() == in_dungeon)
      return {button_of(c->btn_action()), list};
  }
  return {};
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

// Opens the selection on the tab and answers the card of in_dungeon there (empty: none).
card open_tab(whole_game& io_game, int in_tab, int32_t in_dungeon) {
  if (!popup_manager::getInstance().show(popup_enums::POPUP_DUNGEON_SELECT, std::any(in_tab))) return {};
  card found;
  (void)io_game.frames_until(
      [&] {
        auto w = selection();
        if (!w || !w->current_page() || w->current_page()->type() != in_tab) return false;
        found = card_on_page(in_tab, in_dungeon);
        return found.enter != nullptr;
      },
      2000);
  return found;
}

// Drags the card's list leftwards, a third of its view at a time, until a finger on the
// middle of the card's button lands on it; false when it never does.
bool bring_into_view(whole_game& io_game, int in_tab, int32_t in_dungeon) {
  for (int drag = 0; drag <= 8; ++drag) {
    auto found = card_on_page(in_tab, in_dungeon);
    if (!found.enter) return false;
    // The window's opening tween and a fling come to rest first.
    io_game.run_ms(700);
    found = card_on_page(in_tab, in_dungeon);
    if (io_game.reachable(found.enter)) return true;
    if (!found.list || !found.list->sprite()) return false;
    const auto view = found.list->sprite()->get_bounds(io_game.display().get());
    io_game.drag(view.x + view.width * 5 / 6, view.y + view.height / 2, -view.width / 3);
  }
  return false;
}

std::string name_of_menu(unsigned in_kind) {
  for (const auto& k :
       common_lib::ids::listed_and_declared<common_lib::menu::menu_enum>(common_lib::menu::menu_enum::kinds))
    if (k.id == in_kind) return k.name;
  return "menu " + std::to_string(in_kind);
}

}  // namespace

void prepare_dungeon_entries() {
  auto& records = contents::dungeon::logic::dungeon_info_manager::getInstance();
  records.get_item(stage_enum::ID_DUNGEON_STORY)->reset_stage(3000, 3000, 3000);
  records.get_item(stage_enum::ID_DUNGEON_INFINITY)->reset_stage(1, 1, 1);
  auto* heroine = obj::hero::logic::info::hero_info_manager::getInstance().info();
  heroine->set_level(300);
  auto& pets = obj::pet::logic::info::pet_info_manager::getInstance();
  auto& parties = obj::pet::logic::party_info::pet_party_info_manager::getInstance();
  for (int pet = 1; pet <= 5; ++pet) {
    if (auto* info = pets.add_item(pet, true)) info->set_level(300);
    if (pet <= 4) (void)parties.party_set(parties.current_party_index(), pet - 1, pet);
  }
  (void)logic::user::user_data::getInstance().star_stone_add(100000, "", true);
}

std::string enter_side_dungeon(whole_game& io_game, unsigned in_stage_id) {
  const auto* kind = common_lib::stage::stage_kind_registry::find(in_stage_id);
  const std::string name = kind ? kind->constant : "stage " + std::to_string(in_stage_id);
  const auto dungeon = static_cast<int32_t>(in_stage_id);
  auto& stages = common_lib::stage::stage_manager::getInstance();
  close_windows(io_game);
  int tab = -1;
  for (int t = sel::tab_list::TAB_INFINITY_TOWER; t <= sel::tab_list::TAB_EXPEDITION && tab < 0; ++t) {
    if (open_tab(io_game, t, dungeon).enter)
      tab = t;
    else
      close_windows(io_game);
  }
  if (tab < 0) return name + ": no card on a tab of the dungeon selection enters it";
  if (!bring_into_view(io_game, tab, dungeon))
    return name + ": its card on tab " + std::to_string(tab) + " cannot be brought where a finger reaches it";
  io_game.tap(*card_on_page(tab, dungeon).enter);
  const bool entered = io_game.frames_until(
      [&] {
        auto& popups = popup_manager::getInstance();
        if (popups.is_show(popup_enums::POPUP_COMMON_CONFIRM)) {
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

std::vector<std::string> walk_side_dungeons(whole_game& io_game, std::vector<std::string>* out_walked) {
  std::vector<std::string> faults;
  for (const auto* kind : common_lib::stage::stage_kind_registry::records()) {
    if (kind->group != common_lib::stage::stage_group::dungeon || kind->game_type < 0) continue;
    if (out_walked) out_walked->push_back(kind->constant);
    if (auto fault = enter_side_dungeon(io_game, kind->id); !fault.empty()) {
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
