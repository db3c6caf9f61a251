#include "support/registry_walk.h"

#include <any>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>
#include <vector>

#include "back_btn_manager.h"
#include "common_lib/ids/declared_ids.h"
#include "common_lib/layer/gpu/layer_manager.h"
#include "common_lib/menu/menu_enum.h"
#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_kind_registry.h"
#include "common_lib/stage/stage_manager.h"
#include "contents/dungeon/logic/dungeon_info.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/dungeon/logic/dungeon_manager.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_normal/list/item.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_select.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_special/list/contents/contents_abstract.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_special/list/item.h"
#include "contents/dungeon/ui/dungeon_select/expedition/list/item.h"
#include "contents/dungeon/ui/dungeon_select/infinity_tower/dungeon_select_infinity_tower.h"
#include "contents/dungeon/ui/dungeon_select/list_page_abstract.h"
#include "contents/dungeon/ui/dungeon_select/obj/party_overview/party_overview.h"
#include "contents/dungeon/ui/dungeon_select/tab_list.h"
#include "contents/expedition/api/expedition_info.h"
#include "contents/expedition/logic/data/local_data.h"
#include "contents/expedition/logic/expedition_manager.h"
#include "contents/expedition/ui/reward_daily/reward_daily.h"
#include "contents/expedition/ui/reward_daily/type_single.h"
#include "loading/loading_manager.h"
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
#include "stages/ingame_abstract/bg/bg_list_abstract.h"
#include "stages/ingame_abstract/bg_deco/bg_deco_list_abstract.h"
#include "stages/ingame_abstract/brain_abstract.h"
#include "stages/ingame_abstract/controller_abstract.h"
#include "stages/ingame_abstract/field/field_list_abstract.h"
#include "stages/ingame_abstract/game_data_abstract.h"
#include "stages/ingame_abstract/stage_ingame_abstract.h"
#include "stages/ingame_abstract/util/util_bg_manager_abstract.h"
#include "stages/world/game_ui/menu/menu_abstract.h"
#include "stages/world/game_ui/menu/menu_registry.h"
#include "stages/world/scene/ui_scene.h"
#include "stages/world/stage_world.h"
#include "support/whole_game.h"
#include "tutorial/tutorial_data_manager.h"
#include "tutorial/tutorial_enum.h"
#include "ui/gpu/list/list.h"
#include "ui/popup/gpu/popup.h"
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

std::string name_of_popup(unsigned in_kind) {
  for (const auto& k : common_lib::ids::listed_and_declared<popup_enums>(popup_enums::kinds))
    if (k.id == in_kind) return k.name;
  return "popup " + std::to_string(in_kind);
}

// The highest best of the main progression a player's record holds: the stage it stands at once
// stage 2000 is cleared, which the enter step also sets once the infinity dungeon is reached. A
// card opens for a best above its entry level, so an entry level of this or more is never met.
constexpr int32_t MAIN_BEST_CEILING = 2001;

// Why an entry into in_stage_id that a tap asked for did not come: the first cause the walk
// finds, as a clause after the kind's name. in_road names what was tapped. A cause of the kind's
// own facts (its record, its table row, its entry level, its stage) comes first; then a refused
// start, then the game type the tap played once the loading curtain stands, then a window that
// showed instead.
std::string why_not_entered(unsigned in_stage_id, const std::string& in_road) {
  const auto dungeon = static_cast<int32_t>(in_stage_id);
  const auto& records = contents::dungeon::logic::dungeon_info_manager::getInstance();
  const bool expedition = common_lib::stage::stage_manager::is_dungeon_expedition(dungeon);
  const std::string head = in_road + " did not enter its stage: ";
  if (!records.get_item(dungeon)) return head + "it keeps no dungeon record (its descriptor gives no .record)";
  if (expedition && !contents::expedition::logic::data::local_data::getInstance().get_data_using_dungeon_index(dungeon))
    return head + "data/tables/expedition.json holds no row for it (\"d_i\": " + std::to_string(dungeon) + ")";
  if (!contents::dungeon::logic::dungeon_manager::getInstance().is_enable_enter(dungeon)) {
    const int32_t lv = records.get_enter_enable_stage_lv(dungeon);
    if (lv >= MAIN_BEST_CEILING)
      return head + "its entry level " + std::to_string(lv) +
             " is one no player meets (a player's best of the main progression is " +
             std::to_string(MAIN_BEST_CEILING) + " at most, and the card opens only above its entry level)";
    return head + "its entry level " + std::to_string(lv) + " is not below the main progression's best, " +
           std::to_string(records.get_max_stage_all_time(static_cast<int32_t>(stage_enum::ID_DUNGEON_STORY)));
  }
  if (!common_lib::stage::stage_manager::getInstance().is_stage_built(in_stage_id))
    return head + "its stage is not built (the selection answers that it is coming soon)";
  if (expedition && !records.is_playing_expedition(dungeon)) {
    const auto* party = records.get_party_data(dungeon);
    bool member = false;
    for (int32_t pet : party ? *party : std::vector<int32_t>{}) member = member || pet >= 0;
    if (!member) return head + "its start was refused: its party has no member";
    const auto* info = records.get_expedition_info(dungeon);
    if (!info || !info->get_unit_stat())
      return head + "its start was refused: no boss is made for it (its row's monster, \"m_i\", has no row)";
    return head + "its start was refused";
  }
  if (loading::loading_manager::getInstance().is_show_curtain()) {
    const int played = logic::game::game_manager::getInstance().game_type();
    const int plays = common_lib::stage::stage_kind_registry::stage_id(played);
    if (played < 0 || plays < 0)
      return head + "it played game type " + std::to_string(played) + ", which no stage plays" +
             (common_lib::stage::stage_kind_registry::game_type(in_stage_id) < 0
                  ? " (its descriptor gives no .game_type)"
                  : "") +
             ": the loading curtain never lifts";
    if (plays != dungeon)
      return head + "it played game type " + std::to_string(played) + ", which is " +
             name_of_stage(static_cast<unsigned>(plays)) + "'s";
  }
  std::string shown;
  for (unsigned kind : shown_windows())
    if (kind != popup_enums::POPUP_STAT && kind != popup_enums::POPUP_DUNGEON_SELECT)
      shown += (shown.empty() ? "" : ", ") + name_of_popup(kind);
  if (!shown.empty()) return head + "a window showed instead (" + shown + ")";
  return head + "the current stage is " +
         std::to_string(common_lib::stage::stage_manager::getInstance().current_stage_id());
}

stages::ingame_abstract::stage_ingame_abstract* current_battle() {
  return dynamic_cast<stages::ingame_abstract::stage_ingame_abstract*>(
      common_lib::stage::stage_manager::getInstance().current_stage().get());
}

// Whether the current battle's fight has started: the controller's start (start_game, asked
// for as the stage shows and again once its scenery has loaded) lifts the loading curtain and
// puts the brain in its first state only when the kind's start check (check_enable_start) lets
// it.
bool fight_started() {
  auto* stage = current_battle();
  return stage && stage->brain_abstract() && stage->brain_abstract()->current_state_type() >= 0;
}

// Why the current battle's fight has not started, as far as the stage shows it: a card that
// enters such a stage leaves the player waiting for ever.
std::string why_no_fight() {
  const std::string head = "its fight never starts: ";
  auto* stage = current_battle();
  if (!stage) return head + "its stage is no battle stage";
  auto* controller = stage->controller();
  if (!controller || !stage->brain_abstract() || !stage->game_data_abstract())
    return head + "its stage has no " +
           (!controller                ? "controller"
            : !stage->brain_abstract() ? "brain"
                                       : "run data (the brain's)");
  if (!controller->util_bg_manager())
    return head +
           "its controller has no scenery chooser (init_util_bg_manager) and answers no start check of "
           "its own (check_enable_start), so the start check refuses every start";
  std::string loading;
  if (stage->bg() && !stage->bg()->is_loaded()) loading += " background";
  if (stage->field() && !stage->field()->is_loaded()) loading += " field";
  if (stage->bg_deco() && !stage->bg_deco()->is_loaded()) loading += " decoration";
  if (!loading.empty()) return head + "its scenery has not loaded (still loading:" + loading + ")";
  if (loading::loading_manager::getInstance().is_show_curtain())
    return head + "its start check (check_enable_start) refused stage level " +
           std::to_string(stage->game_data_abstract()->stage_level()) + " (no scenery chosen for it)";
  return head + "its brain took no start state (set_start_game_state)";
}

// The entered stage's scenery, once its run has started (the loading curtain lifts when the
// scenery has loaded): empty when its battle shows one or when the kind has no scenery planner
// of its own (it answers its start itself), else the fault after the kind's name. A planner
// that chose neither a background nor a field leaves the fight on a black field.
std::string scenery_fault(whole_game& io_game, unsigned in_stage_id) {
  auto& loading = loading::loading_manager::getInstance();
  if (!io_game.frames_until([&loading] { return !loading.is_show_curtain(); }, 20000))
    return why_no_fight() + "; the loading curtain still stands after 20 s";
  // The stage makes its controller, and the controller its planner, once it has shown.
  auto stage = std::dynamic_pointer_cast<stages::ingame_abstract::stage_ingame_abstract>(
      common_lib::stage::stage_manager::getInstance().current_stage());
  auto* planner = stage && stage->controller() ? stage->controller()->util_bg_manager() : nullptr;
  if (!planner || whole_game::stage_id() != in_stage_id) return {};
  if (planner->bg_type() < 0 && planner->field_type() < 0)
    return "its battle shows no scenery: its scenery planner chose no background type (bg type -1) and no field";
  if (planner->bg_type() >= 0 && (!stage->bg() || !stage->bg()->bg()))
    return "its battle shows no scenery: background type " + std::to_string(planner->bg_type()) +
           " was chosen but none is drawn";
  return {};
}

// Back to the idle lobby after an entry or a failed one: the windows closed, a loading curtain
// that no stage lifts taken down, the stage left; false when the lobby does not come back.
bool back_to_lobby(whole_game& io_game) {
  io_game.run_ms(1000);
  close_windows(io_game);
  auto& loading = loading::loading_manager::getInstance();
  if (whole_game::stage_id() == stage_enum::ID_WORLD) {
    if (loading.is_show_curtain()) (void)loading.hide_curtain(0);
  } else {
    (void)logic::game::game_etc_manager::getInstance().exit_ingame();
  }
  const bool idle = io_game.frames_until(whole_game::lobby_idle, 60000);
  io_game.run_ms(500);
  return idle;
}

// A road that did not reach the stage: why, and no window left over for the next road.
std::string not_entered(whole_game& io_game, unsigned in_stage_id, const std::string& in_name,
                        const std::string& in_road) {
  const std::string why = why_not_entered(in_stage_id, in_road);
  close_windows(io_game);
  return in_name + ": " + why;
}

// What a player meets once a road reached the stage: its scenery, then its fight.
std::string entered_fault(whole_game& io_game, unsigned in_stage_id, const std::string& in_name) {
  if (auto fault = scenery_fault(io_game, in_stage_id); !fault.empty()) return in_name + ": " + fault;
  if (whole_game::stage_id() == in_stage_id && !io_game.frames_until(fight_started, 20000))
    return in_name + ": " + why_no_fight();
  return {};
}

// What a finger at the middle of a node lands in: the window holding it, or else the layer (-1:
// nothing takes the touch there).
struct landing {
  const ui::popup::gpu::popup* window = nullptr;
  int layer = -1;
};

landing land_on_middle(const whole_game& in_game, const platform::display_object& in_node) {
  const auto r = in_node.get_bounds(in_game.display().get());
  const platform::display_object* hit = in_game.display()->hit_test_stage({r.x + r.width / 2, r.y + r.height / 2});
  landing out;
  const auto* layers = &common_lib::layer::gpu::layer_manager::getInstance();
  for (const platform::display_object* n = hit; n; n = n->parent()) {
    if (const auto* w = dynamic_cast<const ui::popup::gpu::popup*>(n); w && !out.window) out.window = w;
    if (n->parent() == layers) out.layer = layers->get_child_index(n);
  }
  return out;
}

}  // namespace

std::string where_it_stands(whole_game& io_game, unsigned in_kind, const std::set<unsigned>& in_also) {
  auto& popups = popup_manager::getInstance();
  landing last;
  const bool reached = io_game.frames_until(
      [&] {
        const auto w = popups.get_popup(in_kind);
        if (!w || !w->stage() || !popups.is_show(in_kind)) return true;
        last = land_on_middle(io_game, w->group() ? *w->group() : static_cast<const platform::display_object&>(*w));
        return last.window && (last.window == w.get() || in_also.count(static_cast<unsigned>(last.window->type())) > 0);
      },
      1000);
  if (reached) return {};
  if (last.window) return " beneath " + window_name(last.window->type());
  if (last.layer >= 0) return " beneath layer " + std::to_string(last.layer);
  return " where a finger at its middle reaches nothing";
}

std::set<unsigned> shown_windows() {
  std::set<unsigned> out;
  auto& popups = popup_manager::getInstance();
  for (unsigned kind : ui::popup::gpu::popup_kind_registry::ids())
    if (popups.is_show(kind)) out.insert(kind);
  return out;
}

namespace {
// The windows shown now that were not among in_before.
std::set<unsigned> shown_since(const std::set<unsigned>& in_before) {
  std::set<unsigned> out;
  for (unsigned kind : shown_windows())
    if (!in_before.count(kind)) out.insert(kind);
  return out;
}
}  // namespace

std::string window_name(int in_kind) {
  for (const auto& k : common_lib::ids::listed_and_declared<popup_enums>(popup_enums::kinds))
    if (static_cast<int>(k.id) == in_kind) return k.name;
  return "window " + std::to_string(in_kind);
}

std::string press_back_key(whole_game& io_game) {
  auto& popups = popup_manager::getInstance();
  const auto before = shown_windows();
  (void)back_btn_manager::getInstance().touch_back_btn();
  io_game.run_ms(ui::popup::gpu::popup::TWEEN_DURATION * 1000 + 300);
  std::string closed;
  for (unsigned k : before)
    if (k != popup_enums::POPUP_STAT && !popups.is_show(k))
      closed += (closed.empty() ? "" : ", ") + window_name(static_cast<int>(k));
  return closed;
}

std::set<unsigned> companions_of(whole_game& io_game, unsigned in_kind, const std::any& in_arg) {
  auto& popups = popup_manager::getInstance();
  close_windows(io_game);
  const auto before = shown_windows();
  std::set<unsigned> out;
  const auto built = [&popups, in_kind] {
    auto w = popups.get_popup(in_kind);
    return popups.is_show(in_kind) && w && w->is_built();
  };
  if (popups.show(in_kind, in_arg) && io_game.frames_until(built, 5000)) {
    io_game.run_ms(ui::popup::gpu::popup::TWEEN_DURATION * 1000 + 200);
    for (unsigned kind : shown_windows())
      if (kind != in_kind && !before.count(kind)) out.insert(kind);
  }
  close_windows(io_game);
  return out;
}

std::string extra_windows(const std::set<unsigned>& in_before, const std::set<unsigned>& in_after, unsigned in_named,
                          int in_holder, const std::set<unsigned>& in_companions) {
  std::string out;
  for (unsigned kind : in_after)
    if (kind != in_named && static_cast<int>(kind) != in_holder && !in_before.count(kind) && !in_companions.count(kind))
      out += (out.empty() ? "" : ", ") + window_name(static_cast<int>(kind));
  return out;
}

std::string tap_join_button(whole_game& io_game, unsigned in_holder, const std::string& in_name, unsigned in_opens,
                            const platform::display_object& in_button,
                            const std::function<std::set<unsigned>()>& in_shown,
                            const std::function<std::set<unsigned>(unsigned)>& in_companions, bool* out_nothing) {
  auto& popups = ui::popup::gpu::popup_manager::getInstance();
  if (out_nothing) *out_nothing = false;
  // A button that draws nothing (a picture missing, no stand-in) gives a player nothing to aim
  // at, though a tap on its corner would land.
  if (const auto spot = in_button.get_bounds(nullptr); spot.width <= 0 || spot.height <= 0)
    return "its " + in_name + " button draws nothing a finger can aim at";
  if (!io_game.frames_until([&] { return io_game.reachable(&in_button); }, 3000))
    return "a finger on its " + in_name + " button does not reach it";
  const auto before = shown_windows();
  io_game.tap(in_button);
  const int holder = static_cast<int>(in_holder);
  if (io_game.frames_until([&] { return popups.is_show(in_opens); }, 3000)) {
    // The windows the tap brought once the named one is in (built and faded in).
    (void)io_game.frames_until(
        [&] {
          const auto w = popups.get_popup(in_opens);
          return !w || w->is_built();
        },
        3000);
    io_game.run_ms(ui::popup::gpu::popup::TWEEN_DURATION * 1000 + 200);
    const auto after = in_shown();
    // Windows beside it: those the named window brings as it shows alone are its own.
    if (!extra_windows(before, after, in_opens, holder, {}).empty())
      if (const auto extra = extra_windows(before, after, in_opens, holder, in_companions(in_opens)); !extra.empty())
        return "a tap on its " + in_name + " button opens " + extra + " as well as " +
               window_name(static_cast<int>(in_opens));
    // The window the player is to use next is what a finger reaches: over the holder (or with the
    // holder gone) and over every other window but those the tap brought with it.
    auto brought = shown_since(before);
    brought.erase(in_holder);
    if (const auto where = where_it_stands(io_game, in_opens, brought); !where.empty())
      return "a tap on its " + in_name + " button opens " + window_name(static_cast<int>(in_opens)) + where;
    return {};
  }
  std::string instead;
  for (unsigned kind : in_shown())
    if (!before.count(kind) && kind != in_holder)
      instead += (instead.empty() ? "" : ", ") + window_name(static_cast<int>(kind));
  if (out_nothing) *out_nothing = instead.empty();
  return "a tap on its " + in_name + " button " +
         (instead.empty() ? "does not open " : "opens " + instead + " instead of ") +
         window_name(static_cast<int>(in_opens));
}

void close_windows(whole_game& io_game, bool in_until_lobby_idle, double in_max_ms) {
  auto& popups = popup_manager::getInstance();
  (void)io_game.frames_until(
      [&popups, in_until_lobby_idle] {
        auto shown = shown_windows();
        shown.erase(popup_enums::POPUP_STAT);
        for (unsigned kind : shown) (void)popups.hide(kind);
        const auto& root = logic::game::game_manager::getInstance().gpu_root();
        return shown.empty() && root && root->touchable() && (!in_until_lobby_idle || whole_game::lobby_idle());
      },
      in_max_ms);
  io_game.run_ms(300);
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
  if (!entered) return not_entered(io_game, in_stage_id, name, "the tap on its card");
  return entered_fault(io_game, in_stage_id, name);
}

std::string enter_by_daily_reward(whole_game& io_game, unsigned in_stage_id) {
  namespace daily = contents::expedition::ui::reward_daily;
  const std::string name = name_of_stage(in_stage_id);
  const std::string road = "the enter of its daily-reward window";
  const auto dungeon = static_cast<int32_t>(in_stage_id);
  auto& records = contents::dungeon::logic::dungeon_info_manager::getInstance();
  close_windows(io_game);
  // The window is offered for a running expedition: one its card has not started yet is
  // started as its card starts it.
  if (!records.is_playing_expedition(dungeon) && !records.start_expedition(dungeon))
    return name + ": " + why_not_entered(in_stage_id, road);
  // A day later its daily reward falls due, and the background step pays it and shows the
  // window. That step runs only with the game server, so the walk takes its part: the reward
  // due now, paid by the same call, and the window shown with what it paid.
  auto* info = records.get_expedition_info(dungeon);
  const double now = logic::game::game_manager::getInstance().current_date_sec();
  auto state = info->save();
  state[contents::expedition::api::expedition_info::KEY_DAILY_COOLTIME_END] = now;
  daily::reward_daily::holding_list paid;
  if (!info->load(&state) ||
      !contents::expedition::logic::expedition_manager::getInstance().take_reward_daily(dungeon, info, &paid) ||
      paid.empty())
    return name + ": its daily reward was not paid, so no window offers its enter (" +
           why_not_entered(in_stage_id, road) + ")";
  auto& popups = popup_manager::getInstance();
  if (!popups.show(popup_enums::POPUP_EXPEDITION_REWARD_DAILY, std::any(paid)))
    return name + ": its daily-reward window did not show";
  const platform::display_object* enter = nullptr;
  const bool offered = io_game.frames_until(
      [&] {
        auto w = std::dynamic_pointer_cast<daily::reward_daily>(
            popups.get_popup(popup_enums::POPUP_EXPEDITION_REWARD_DAILY));
        enter = w && w->single() && w->single()->visible() && w->single()->btn_enter() &&
                        w->single()->btn_enter()->visible()
                    ? button_of(w->single()->btn_enter())
                    : nullptr;
        return enter && io_game.reachable(enter);
      },
      3000);
  if (!offered) {
    close_windows(io_game);
    return name + ": its daily-reward window offers no enter button a finger reaches";
  }
  io_game.run_ms(300);
  io_game.tap(*enter);
  // The enter sets the game type and raises the loading curtain, whose end plays that type: one
  // that is not the kind's leaves the curtain standing, or enters another stage.
  const int played = logic::game::game_manager::getInstance().game_type();
  const bool curtain = loading::loading_manager::getInstance().is_show_curtain();
  if (!curtain || common_lib::stage::stage_kind_registry::stage_id(played) != dungeon)
    return not_entered(io_game, in_stage_id, name, road);
  if (!io_game.frames_until([&] { return whole_game::stage_id() == in_stage_id; }, 20000))
    return not_entered(io_game, in_stage_id, name, road);
  return entered_fault(io_game, in_stage_id, name);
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
    // An expedition is a card's whatever its descriptor says: one without a game type is
    // walked too, and its roads say what that leaves the player with.
    const bool expedition = common_lib::stage::stage_manager::is_dungeon_expedition(static_cast<int32_t>(id));
    if (!kind || (kind->game_type < 0 && !expedition) || is_entered_elsewhere(id)) continue;
    if (out_walked) out_walked->push_back(kind->constant);
    const auto more = walk_dungeon(io_game, id);
    faults.insert(faults.end(), more.begin(), more.end());
  }
  close_windows(io_game);
  return faults;
}

std::vector<std::string> walk_dungeon(whole_game& io_game, unsigned in_stage_id) {
  const std::string name = name_of_stage(in_stage_id);
  std::vector<std::string> faults;
  auto road = [&](std::string in_fault) {
    if (!in_fault.empty()) faults.push_back(std::move(in_fault));
    if (!back_to_lobby(io_game)) faults.push_back(name + ": its stage did not lead back to the idle lobby");
  };
  road(enter_dungeon(io_game, in_stage_id));
  if (common_lib::stage::stage_manager::is_dungeon_expedition(static_cast<int32_t>(in_stage_id)))
    road(enter_by_daily_reward(io_game, in_stage_id));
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
    const auto brought = [&] { return shown_since(before); };
    const bool opened = io_game.frames_until([&] { return !brought().empty(); }, 3000);
    if (!opened && out_no_window) out_no_window->push_back(name);
    if (opened) {
      // Once the windows it opened are built and faded in, a finger reaches each that holds the
      // player there (the currency bar beside them holds nothing) or one it opened over it.
      auto& popups = popup_manager::getInstance();
      (void)io_game.frames_until(
          [&] {
            for (unsigned kind : brought())
              if (const auto w = popups.get_popup(kind); w && !w->is_built()) return false;
            return true;
          },
          3000);
      io_game.run_ms(ui::popup::gpu::popup::TWEEN_DURATION * 1000 + 200);
      const auto opened_now = brought();
      for (unsigned kind : opened_now) {
        if (!popup_manager::is_real_popup(kind)) continue;
        if (const auto where = where_it_stands(io_game, kind, opened_now); !where.empty())
          faults.push_back(name + ": a tap on its button opens " + window_name(static_cast<int>(kind)) + where);
      }
    }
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
