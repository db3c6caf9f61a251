#include "support/hud_walk.h"

#include <algorithm>
#include <any>
#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include "back_btn_manager.h"
#include "common_lib/ids/declared_ids.h"
#include "common_lib/menu/menu_enum.h"
#include "common_lib/popup/popup_enums.h"
#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_kind_registry.h"
#include "common_lib/stage/stage_manager.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/expedition/api/expedition_info.h"
#include "contents/expedition/logic/expedition_manager.h"
#include "contents/pvp/ui/pvp_select/obj/dungeon_tab.h"
#include "contents/pvp/ui/pvp_select/pvp_select.h"
#include "contents/pvp/ui/pvp_select/tab/tab_list.h"
#include "logic/enums.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_etc_manager.h"
#include "logic/game/game_manager.h"
#include "logic/network/Session.h"
#include "logic/user/user_data.h"
#include "obj/pet/logic/info/pet_info.h"
#include "obj/pet/logic/info/pet_info_manager.h"
#include "platform/display/button.h"
#include "platform/display/display_object.h"
#include "platform/display/display_stage.h"
#include "platform/display/geometry.h"
#include "stages/ingame_abstract/game_ui/hud/hud_btm_abstract.h"
#include "stages/ingame_abstract/stage_ingame_abstract.h"
#include "stages/world/game_ui/menu/menu_abstract.h"
#include "stages/world/scene/ui_scene.h"
#include "stages/world/stage_world.h"
#include "support/registry_walk.h"
#include "support/whole_game.h"
#include "tutorial/tutorial_data_manager.h"
#include "tutorial/tutorial_enum.h"
#include "ui/common/tab/tab_btn_abstract.h"
#include "ui/popup/gpu/declared_join.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common_confirm/common_confirm.h"
#include "ui/popups/data_save/data_save.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::test {

namespace {
// The steps' own names: the unity batches put this source beside the registry walk's.
namespace hud_steps {

using common_lib::popup::popup_enums;
using common_lib::stage::stage_kind_descriptor;
using common_lib::stage::stage_manager;
using stages::ingame_abstract::game_ui::hud::hud_btm_abstract;
using ui::popup::gpu::popup_manager;

// Enough gold for a level-up of the heroine and her pets at the levels the dungeons' save gives.
constexpr double GOLD = 1e30;
// The pets prepare_dungeon_entries gives, and a level each can rise from.
constexpr int PETS = 5;
constexpr int PET_LEVEL = 10;
// How often a kind is entered at most to walk all of its bar, and walk_bar's answer once it has.
constexpr int MAX_ENTRIES = 4;
constexpr std::size_t WALKED = static_cast<std::size_t>(-1);

stages::ingame_abstract::stage_ingame_abstract* battle() {
  auto& stages = stage_manager::getInstance();
  return dynamic_cast<stages::ingame_abstract::stage_ingame_abstract*>(
      stages.get_stage(stages.current_stage_id()).get());
}

// Where the game stands: the current stage and the windows that show.
std::string where() {
  std::string out = " (stage " + std::to_string(stage_manager::getInstance().current_stage_id()) + ", windows";
  for (unsigned kind : shown_windows()) out += " " + window_name(static_cast<int>(kind));
  return out + ")";
}

// Taps yes on the question that shows, if one does.
void answer_yes(whole_game& io_game) {
  auto& popups = popup_manager::getInstance();
  if (!popups.is_show(popup_enums::POPUP_COMMON_CONFIRM)) return;
  auto ask = std::dynamic_pointer_cast<ui::popups::common_confirm::common_confirm>(
      popups.get_popup(popup_enums::POPUP_COMMON_CONFIRM));
  const auto* yes = ask && ask->btn_action() ? ask->btn_action()->btn().get() : nullptr;
  if (yes && io_game.reachable(yes)) io_game.tap(*yes);
}

// The save button's upload, as the settings window's save button runs it (its question answered
// yes); the fault when the upload does not complete.
std::string upload_save(whole_game& io_game, const std::string& in_kind) {
  auto& popups = popup_manager::getInstance();
  if (!logic::network::Session::getInstance().sync_manual("the 저장 button of the settings window"))
    return in_kind + ": the save button's upload has no server session" + where();
  using saving = ui::popups::data_save::data_save;
  saving::state state = saving::state::idle;
  (void)io_game.frames_until(
      [&] {
        answer_yes(io_game);
        auto w = std::dynamic_pointer_cast<saving>(popups.get_popup(popup_enums::POPUP_DATA_SAVE));
        state = w && popups.is_show(popup_enums::POPUP_DATA_SAVE) ? w->current_state() : saving::state::idle;
        return state == saving::state::complete || state == saving::state::fail;
      },
      20000);
  close_windows(io_game);
  if (state != saving::state::complete) return in_kind + ": the save button's upload does not complete" + where();
  return {};
}

// Enters an arena kind as a player does: the player's save uploaded (the server's rival is a
// mirror of the last upload), the lobby's arena menu tapped, on the PvP window the tab whose
// enter leads to the kind's stage chosen and its enter tapped (a price question answered yes);
// the fault when a step does not come.
std::string enter_arena(whole_game& io_game, const stage_kind_descriptor& in_kind) {
  namespace pvp = contents::pvp::ui::pvp_select;
  const std::string name = in_kind.constant;
  close_windows(io_game);
  if (auto fault = upload_save(io_game, name); !fault.empty()) return fault;
  auto world = whole_game::world();
  auto* menu =
      world && world->ui_scene() ? world->ui_scene()->get_menu(common_lib::menu::menu_enum::TYPE_PVP) : nullptr;
  if (!menu || !menu->btn() || !io_game.frames_until([&] { return io_game.reachable(menu->btn().get()); }, 3000))
    return name + ": a finger on the lobby's arena menu does not reach it" + where();
  io_game.tap(*menu->btn());
  auto& popups = popup_manager::getInstance();
  std::shared_ptr<pvp::pvp_select> window;
  const auto shown = [&] {
    window = std::dynamic_pointer_cast<pvp::pvp_select>(popups.get_popup(popup_enums::POPUP_PVP_SELECT));
    return window && popups.is_show(popup_enums::POPUP_PVP_SELECT) && window->current_part() && window->tabs();
  };
  if (!io_game.frames_until(shown, 3000)) return name + ": the lobby's arena menu does not open the PvP window";
  io_game.run_ms(700);
  const auto leads_here = [&] {
    auto tab = window ? std::dynamic_pointer_cast<pvp::obj::dungeon_tab>(window->current_part()) : nullptr;
    return tab && tab->dungeon_index() == static_cast<int>(in_kind.id) ? tab : nullptr;
  };
  // The tab bar's buttons as a finger meets them, tried in turn until a tab leads to the kind.
  for (const auto& child : window->tabs()->children()) {
    if (leads_here()) break;
    auto* tab = dynamic_cast<ui::common::tab::tab_btn_abstract*>(child.get());
    if (!tab || !tab->visible() || !io_game.reachable(tab)) continue;
    io_game.tap(*tab);
    io_game.run_ms(300);
  }
  const auto tab = leads_here();
  if (!tab) return name + ": no tab of the PvP window enters it";
  const auto* enter = tab->btn_enter() ? tab->btn_enter()->btn().get() : nullptr;
  if (!enter) return name + ": its tab of the PvP window has no enter button";
  // A finger on the enter button's place: the paid entry stands there when no free one is left.
  io_game.tap(*enter);
  if (io_game.frames_until(
          [&] {
            answer_yes(io_game);
            return stage_manager::getInstance().current_stage_id() == in_kind.id;
          },
          30000))
    return {};
  return name + ": the enter button of its tab of the PvP window does not start its match" + where();
}

// Enters the kind's stage by its card, else through its game type; the fault when neither does.
std::string enter(whole_game& io_game, const stage_kind_descriptor& in_kind) {
  if (in_kind.group == common_lib::stage::stage_group::pvp) return enter_arena(io_game, in_kind);
  if (enter_dungeon(io_game, in_kind.id).empty()) return {};
  close_windows(io_game);
  logic::game::game_manager::getInstance().set_game_type(in_kind.game_type);
  (void)logic::game::game_etc_manager::getInstance().next_stage();
  if (io_game.frames_until([&] { return stage_manager::getInstance().current_stage_id() == in_kind.id; }, 20000))
    return {};
  return std::string(in_kind.constant) + ": neither a card nor its game type enters its stage";
}

// The bar of the current battle once it shows, its tween over (a question on the way in answered
// yes); null when it does not show.
const hud_btm_abstract* shown_bar(whole_game& io_game) {
  const auto bar = [&io_game] {
    answer_yes(io_game);
    auto* s = battle();
    auto* hud = s ? s->hud_btm() : nullptr;
    return hud && hud->is_built() && hud->visible() && hud->stage() ? hud : nullptr;
  };
  if (!io_game.frames_until([&] { return bar() != nullptr; }, 30000)) return nullptr;
  // The fight holds still while its bar is walked, so that it is not over before the last tap.
  logic::game::game_manager::getInstance().dispatch_event(logic::game::game_enum::EVENT_PAUSE);
  io_game.run_ms(1000);
  close_windows(io_game);
  return bar();
}

// Where each button stands: on the screen and on no other button.
void check_spots(const std::string& in_kind, const hud_btm_abstract& in_bar, std::vector<std::string>& out_faults) {
  const platform::rectangle screen{0, 0, static_cast<float>(logic::enums::WIDTH),
                                   static_cast<float>(logic::enums::HEIGHT)};
  std::vector<std::pair<std::string, platform::rectangle>> spots;
  for (const auto& b : in_bar.buttons()) {
    const auto spot = b.node->get_bounds(nullptr);
    if (spot.width <= 0 || spot.height <= 0)
      out_faults.push_back(in_kind + ": its " + b.name + " button draws nothing a finger can aim at");
    if (spot.x < screen.x || spot.y < screen.y || spot.x + spot.width > screen.width ||
        spot.y + spot.height > screen.height)
      out_faults.push_back(in_kind + ": its " + b.name + " button stands off the screen");
    for (const auto& [other, taken] : spots)
      if (!spot.intersection(taken).empty())
        out_faults.push_back(in_kind + ": its " + b.name + " button stands on its " + other + " button");
    spots.emplace_back(b.name, spot);
  }
}

// A tap on the button and what it did; empty when it did what it is for.
std::string tap_does_its_part(whole_game& io_game, const hud_btm_abstract::hud_button& in_button) {
  auto& popups = popup_manager::getInstance();
  if (in_button.opens != hud_btm_abstract::hud_button::NO_WINDOW) {
    const auto kind = static_cast<unsigned>(in_button.opens);
    if (!ui::popup::gpu::popup_kind_registry::find(kind))
      return "its " + in_button.name + " button opens " + window_name(in_button.opens) + ", which nothing registered";
    const auto before = shown_windows();
    io_game.tap(*in_button.node);
    if (io_game.frames_until([&] { return popups.is_show(kind); }, 3000)) {
      (void)io_game.frames_until(
          [&] {
            const auto w = popups.get_popup(kind);
            return !w || w->is_built();
          },
          3000);
      // A running fight shows its toasts and notices (windows that hold no pause) on its own at
      // any time: only a window that holds the pause counts beside the named one.
      auto after = shown_windows();
      std::erase_if(after, [](unsigned in_shown) {
        const auto* d = ui::popup::gpu::popup_kind_registry::find(in_shown);
        return d && !d->holds_pause;
      });
      if (extra_windows(before, after, kind, -1, {}).empty()) return {};
      // Windows beside it: those the named window brings as it shows alone in this battle are its
      // own.
      const auto extra = extra_windows(before, after, kind, -1, companions_of(io_game, kind));
      if (extra.empty()) return {};
      return "a tap on its " + in_button.name + " button opens " + extra + " as well as " +
             window_name(in_button.opens);
    }
    // The windows that came instead, if any.
    std::vector<std::string> instead;
    for (unsigned shown : shown_windows())
      if (!before.count(shown)) instead.push_back(window_name(static_cast<int>(shown)));
    std::string out = "a tap on its " + in_button.name + " button does not open " + window_name(in_button.opens);
    for (std::size_t i = 0; i < instead.size(); ++i) out += (i == 0 ? " (" : ", ") + instead[i];
    if (!instead.empty()) out += instead.size() == 1 ? " shows instead)" : " show instead)";
    return out;
  }
  if (!in_button.reading) return "its " + in_button.name + " button says neither the window it opens nor its state";
  const double before = in_button.reading();
  const auto windows = shown_windows();
  io_game.tap(*in_button.node);
  if (io_game.frames_until([&] { return in_button.reading() != before; }, 1000)) {
    // A second tap puts a switch back, so that the buttons it hides or idles show again.
    io_game.run_ms(300);
    io_game.tap(*in_button.node);
    (void)io_game.frames_until([&] { return in_button.reading() == before; }, 1000);
    return {};
  }
  if (!windows.count(popup_enums::POPUP_NOTICE) && popups.is_show(popup_enums::POPUP_NOTICE)) return {};
  return "a tap on its " + in_button.name + " button changes no " + in_button.changes + " and says nothing";
}

// The joins of the windows the bars' buttons open (the pause window's grid), each by its window's
// kind and its name: those some window showed, those whose button showed, those walked (opened
// their window, or a fault said why not) and, for the rest, the battle kinds where the join's own
// check refused the tap (the dungeon menu does nothing on a side dungeon).
struct window_joins {
  using key = std::pair<unsigned, std::string>;
  std::set<key> joined;
  std::set<key> shown;
  std::set<key> walked;
  std::map<key, std::vector<std::string>> refused;
};

// Whether the node stands in the display tree with every container above it visible.
bool shows(const platform::display_object* in_node) {
  if (!in_node || !in_node->stage()) return false;
  for (const platform::display_object* n = in_node; n; n = n->parent())
    if (!n->visible()) return false;
  return true;
}

// The window of kind in_window opened afresh by the bar's button named in_button, as the bar stands
// now, once it is built and faded in; null when the bar or the button is gone (the fight moved on)
// or the window does not show.
std::shared_ptr<ui::popup::gpu::popup> reopen(whole_game& io_game, const std::string& in_button, unsigned in_window) {
  close_windows(io_game);
  const auto* bar = shown_bar(io_game);
  std::shared_ptr<platform::display_object> node;
  for (const auto& b : bar ? bar->buttons() : std::vector<hud_btm_abstract::hud_button>{})
    if (b.name == in_button) node = b.node;
  if (!node || !io_game.frames_until([&] { return io_game.reachable(node.get()); }, 3000)) return nullptr;
  io_game.tap(*node);
  auto& popups = popup_manager::getInstance();
  const auto built = [&] {
    auto w = popups.get_popup(in_window);
    return popups.is_show(in_window) && w && w->is_built() ? w : nullptr;
  };
  if (!io_game.frames_until([&] { return built() != nullptr; }, 3000)) return nullptr;
  io_game.run_ms(ui::popup::gpu::popup::TWEEN_DURATION * 1000 + 200);
  return built();
}

// A tap on a join's button in the window in_holder: empty when it shows the window the join names
// within 3 s and no other beside it that holds the pause (but those the named window brings as it
// shows alone in this battle); out_nothing tells a tap after which no window came.
std::string tap_join(whole_game& io_game, unsigned in_holder, const ui::popup::gpu::popup::opener& in_opener,
                     const platform::display_object& in_button, bool& out_nothing) {
  // After the tap only the windows that hold the battle's pause count.
  const auto holding = [] {
    auto after = shown_windows();
    std::erase_if(after, [](unsigned in_shown) {
      const auto* d = ui::popup::gpu::popup_kind_registry::find(in_shown);
      return d && !d->holds_pause;
    });
    return after;
  };
  return tap_join_button(
      io_game, in_holder, in_opener.name, in_opener.opens, in_button, holding,
      [&](unsigned in_kind) { return companions_of(io_game, in_kind); }, &out_nothing);
}

// Walks the joins of the window the bar's button opens, each not yet walked in an earlier battle:
// the window opened afresh by the button for each tap, and the join's button tapped where it shows.
// A tap that opens nothing while the join's own check refuses it here (run alone, the check does
// not go on) is left for another battle. The faults start with the battle kind's name, then the
// window's.
void walk_joins(whole_game& io_game, const std::string& in_kind, const hud_btm_abstract::hud_button& in_button,
                window_joins& io_joins, std::vector<std::string>& out_faults) {
  const auto holder = static_cast<unsigned>(in_button.opens);
  const std::string prefix = in_kind + ": " + window_name(in_button.opens) + ": ";
  auto w = reopen(io_game, in_button.name, holder);
  std::vector<std::string> names;
  for (const auto& o : w ? w->openers() : std::vector<ui::popup::gpu::popup::opener>{}) {
    io_joins.joined.insert({holder, o.name});
    if (!io_joins.walked.count({holder, o.name})) names.push_back(o.name);
  }
  // A name a button of the window declares (its tap runs that join) that the window did not join.
  for (const auto& d : w ? ui::popup::gpu::declared_joins(*w) : std::vector<ui::popup::gpu::declared_join>{}) {
    if (io_joins.joined.count({holder, d.name}) || !d.unshowable.empty()) continue;
    if (io_joins.walked.insert({holder, d.name}).second)
      out_faults.push_back(prefix + "its " + d.name + " button needs a join the window does not have");
  }
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) {
      w = nullptr;
      w = reopen(io_game, in_button.name, holder);
    }
    // The fight moved on: the joins left are walked in a later battle.
    if (!w) return;
    const auto& list = w->openers();
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& in_o) { return in_o.name == names[i]; });
    if (it == list.end()) continue;
    // A copy: a tap may dispose of the window and its list.
    const auto opener = *it;
    w = nullptr;
    const window_joins::key key{holder, opener.name};
    const auto button = opener.button ? opener.button() : nullptr;
    if (!shows(button.get())) continue;
    io_joins.shown.insert(key);
    std::string fault;
    bool nothing = false;
    if (opener.opens == holder)
      fault = "its " + opener.name + " button names the window that holds it";
    else if (!ui::popup::gpu::popup_kind_registry::find(opener.opens))
      fault = "its " + opener.name + " button opens " + window_name(static_cast<int>(opener.opens)) +
              ", which nothing registered";
    else
      fault = tap_join(io_game, holder, opener, *button, nothing);
    if (nothing && opener.before) {
      bool goes_on = false;
      opener.before([&goes_on] { goes_on = true; });
      if (!goes_on) {
        io_joins.refused[key].push_back(in_kind);
        continue;
      }
    }
    io_joins.walked.insert(key);
    if (!fault.empty()) out_faults.push_back(prefix + fault);
  }
}

// Whether the kind shows from the idle lobby, with no argument; every window is closed after.
bool shows_in_lobby(whole_game& io_game, unsigned in_kind) {
  auto& popups = popup_manager::getInstance();
  close_windows(io_game, true, 5000);
  (void)popups.show(in_kind);
  const bool shown = io_game.frames_until(
      [&] {
        const auto w = popups.get_popup(in_kind);
        return popups.is_show(in_kind) && w && w->is_built();
      },
      3000);
  close_windows(io_game, true, 5000);
  return shown;
}

// The joins no battle walked: a join whose check refused its tap in every battle that showed it,
// and, in a window that shows only over a battle (the window walk shows the others from the lobby
// and walks their joins there), one whose button showed in none. Run from the idle lobby.
void report_unwalked(whole_game& io_game, const window_joins& in_joins, std::vector<std::string>& out_faults) {
  std::map<unsigned, bool> battle_only;
  for (const auto& key : in_joins.joined) {
    if (in_joins.walked.count(key)) continue;
    const std::string head = window_name(static_cast<int>(key.first)) + ": its " + key.second + " button ";
    const auto refused = in_joins.refused.find(key);
    if (refused != in_joins.refused.end()) {
      std::string where;
      for (const auto& kind : refused->second) where += (where.empty() ? "" : ", ") + kind;
      out_faults.push_back(head + "opens its window in no battle: its check refuses the tap in " + where);
    } else if (!in_joins.shown.count(key)) {
      if (!battle_only.count(key.first)) battle_only[key.first] = !shows_in_lobby(io_game, key.first);
      if (battle_only[key.first]) out_faults.push_back(head + "shows in no battle");
    } else {
      out_faults.push_back(head + "was not walked: the fights moved on first");
    }
  }
}

// The bar's buttons from in_first on, each reached and tapped, and the joins of the windows they
// open walked; the faults, each starting with the kind's name. Answers the index of the first
// button left untapped because the fight moved on (its end, the next floor), or WALKED once all
// are walked.
std::size_t walk_bar(whole_game& io_game, const std::string& in_kind, std::size_t in_first, window_joins& io_joins,
                     std::vector<std::string>& out_faults) {
  const auto* bar = shown_bar(io_game);
  if (!bar) {
    out_faults.push_back(in_kind + ": its bar does not show" + where());
    return in_first;
  }
  if (bar->buttons().empty()) out_faults.push_back(in_kind + ": its bar joined no button");
  if (in_first == 0) check_spots(in_kind, *bar, out_faults);
  // The count of the bar last looked up: a tap runs frames, and the fight may dispose of the bar
  // meanwhile (a trial floor builds its own), so nothing reads the bar after a tap.
  std::size_t count = bar->buttons().size();
  for (std::size_t i = in_first; i < count; ++i) {
    // The fight may have rebuilt or hidden the bar: look it up again each time.
    bar = shown_bar(io_game);
    if (!bar || i >= bar->buttons().size() || !bar->buttons()[i].node->stage()) return i;
    count = bar->buttons().size();
    // A copy: a tap may rebuild the bar's list.
    const auto b = bar->buttons()[i];
    // The window closed before lets the touches through again once it has gone.
    if (!io_game.frames_until([&] { return io_game.reachable(b.node.get()); }, 3000)) {
      if (!b.node->stage()) return i;
      out_faults.push_back(in_kind + ": a finger on its " + b.name + " button does not reach it");
      continue;
    }
    if (auto fault = tap_does_its_part(io_game, b); !fault.empty())
      out_faults.push_back(in_kind + ": " + fault);
    else if (b.opens != hud_btm_abstract::hud_button::NO_WINDOW)
      walk_joins(io_game, in_kind, b, io_joins, out_faults);
    close_windows(io_game);
  }
  return WALKED;
}

// Leaves the stage for the idle lobby; false when the lobby does not come.
bool leave(whole_game& io_game) {
  close_windows(io_game);
  (void)logic::game::game_etc_manager::getInstance().exit_ingame();
  const bool idle = io_game.frames_until(whole_game::lobby_idle, 60000);
  io_game.run_ms(500);
  return idle;
}

// The expedition the tick's arrivals come from, and the stage of the main progression's battles.
constexpr int32_t SLIME_CAVE = 29;
constexpr unsigned MAIN_BATTLE = common_lib::stage::stage_enum::ID_DUNGEON_STORY;

// The slime cave's expedition running, its boss drained to 0 hp and its daily pay due, for the
// next tick.
void due_expedition() {
  auto& records = contents::dungeon::logic::dungeon_info_manager::getInstance();
  if (!records.is_playing_expedition(SLIME_CAVE)) (void)records.start_expedition(SLIME_CAVE);
  auto* info = records.get_expedition_info(SLIME_CAVE);
  if (!info) return;
  auto record = info->save();
  record[contents::expedition::api::expedition_info::KEY_DAILY_COOLTIME_END] = 1.0;
  (void)info->load(&record);
  info->set_hp(0);
}

// A place where the expeditions' tick finds a player: the stage, and the window open there (none:
// the battle itself).
struct tick_place {
  unsigned stage;
  int window;
};

// Opens the place from the idle lobby: the main battle entered through its game type (and its
// pause window shown, as its bar's pause button shows it), or the lobby's shop.
bool open_place(whole_game& io_game, const tick_place& in_place) {
  auto& popups = ui::popup::gpu::popup_manager::getInstance();
  if (in_place.stage == MAIN_BATTLE) {
    close_windows(io_game);
    logic::game::game_manager::getInstance().set_game_type(0);
    (void)logic::game::game_etc_manager::getInstance().next_stage();
    if (!shown_bar(io_game)) return false;
  }
  // The shop on its first tab.
  if (in_place.window >= 0)
    (void)popups.show(static_cast<unsigned>(in_place.window),
                      in_place.window == static_cast<int>(popup_enums::POPUP_SHOP) ? std::any(int{1}) : std::any());
  return in_place.window < 0 ||
         io_game.frames_until([&] { return popups.is_show(static_cast<unsigned>(in_place.window)); }, 3000);
}

}  // namespace hud_steps
}  // namespace

std::vector<std::string> walk_expedition_ticks(whole_game& io_game) {
  using namespace hud_steps;
  auto& popups = ui::popup::gpu::popup_manager::getInstance();
  constexpr unsigned CLEAR = popup_enums::POPUP_EXPEDITION_REWARD_CLEAR;
  constexpr unsigned DAILY = popup_enums::POPUP_EXPEDITION_REWARD_DAILY;
  std::vector<std::string> faults;
  const auto settle = [&io_game] { io_game.run_ms(ui::popup::gpu::popup::TWEEN_DURATION * 1000 + 300); };
  const auto back_key = [&io_game] { return press_back_key(io_game); };
  const tick_place places[] = {{MAIN_BATTLE, -1},
                               {MAIN_BATTLE, static_cast<int>(popup_enums::POPUP_PAUSE)},
                               {common_lib::stage::stage_enum::ID_WORLD, static_cast<int>(popup_enums::POPUP_SHOP)}};
  for (const auto& place : places) {
    const std::string name = std::string(place.stage == MAIN_BATTLE ? "the main battle" : "the lobby") +
                             (place.window < 0 ? "" : "'s " + window_name(place.window)) + ": the expeditions' tick";
    const auto fail = [&](const std::string& in_fault) { faults.push_back(name + in_fault); };
    close_windows(io_game);
    if (!open_place(io_game, place)) {
      fail(": the place does not show");
      (void)leave(io_game);
      continue;
    }
    due_expedition();
    // The tick's own step, as its timer runs it every 60 s.
    if (!contents::expedition::logic::expedition_manager::getInstance().play_background(false))
      fail(" finds nothing to pay");
    io_game.run_ms(1000);
    const bool used =
        place.window >= 0 && popups.layer_of(static_cast<unsigned>(place.window)) > popups.layer_of(CLEAR);
    if (used) {
      const std::string held = window_name(place.window);
      if (!popups.is_show(static_cast<unsigned>(place.window))) fail(" closes " + held + ", which the player has open");
      for (unsigned k : {CLEAR, DAILY})
        if (popups.is_show(k))
          fail(" opens " + window_name(static_cast<int>(k)) + " while " + held + " stands over its place");
      if (const auto closed = back_key(); popups.is_show(static_cast<unsigned>(place.window)))
        fail(": the back key closes " + (closed.empty() ? std::string("nothing") : closed) + ", not the " + held +
             " on screen");
    }
    // The clear, then the pay, each once, one after the other, each the back key's.
    for (unsigned k : {CLEAR, DAILY}) {
      const std::string k_name = window_name(static_cast<int>(k));
      if (!io_game.frames_until([&] { return popups.is_show(k); }, 3000)) {
        fail(" does not open " + k_name);
        continue;
      }
      if (k == CLEAR && popups.is_show(DAILY)) fail(" opens " + window_name(DAILY) + " beside " + k_name);
      if (const auto where = where_it_stands(io_game, k); !where.empty()) fail(" opens " + k_name + where);
      if (const auto closed = back_key(); closed != k_name)
        fail(": the back key closes " + (closed.empty() ? std::string("nothing") : closed) + ", not the " + k_name +
             " on screen");
      (void)popups.hide(k);
      settle();
    }
    if (io_game.frames_until([&] { return popups.is_show(CLEAR) || popups.is_show(DAILY); }, 1000))
      fail(" opens its windows again");
    if (place.window >= 0 && !used && !popups.is_show(static_cast<unsigned>(place.window)))
      fail(" closes " + window_name(place.window));
    if (place.stage == MAIN_BATTLE && !leave(io_game)) fail(": the battle did not lead back to the idle lobby");
    close_windows(io_game);
  }
  return faults;
}

void prepare_battle_huds() {
  prepare_dungeon_entries();
  // The pets below their highest level, so that the level-up of the whole party raises them.
  auto& pets = obj::pet::logic::info::pet_info_manager::getInstance();
  for (int pet = 1; pet <= hud_steps::PETS; ++pet)
    if (auto* info = pets.get_item(pet)) info->set_level(hud_steps::PET_LEVEL);
  auto& seen = tutorial::tutorial_data_manager::getInstance();
  for (int id = tutorial::tutorial_enum::TYPE_INTRO; id <= tutorial::tutorial_enum::TYPE_TAP_DRAGON; ++id)
    (void)seen.push_data(id, true);
  (void)logic::user::user_data::getInstance().gold_add(hud_steps::GOLD, "", true);
}

std::vector<std::string> walk_battle_huds(whole_game& io_game, std::vector<std::string>* out_walked,
                                          std::vector<std::string>* out_not_entered,
                                          std::vector<std::string>* out_joins_walked) {
  using namespace hud_steps;
  std::vector<std::string> faults;
  window_joins joins;
  const bool online = logic::network::Session::getInstance().is_server_contents_enable(false);
  for (unsigned id : common_lib::stage::stage_kind_registry::ids()) {
    const auto* kind = common_lib::stage::stage_kind_registry::find(id);
    if (!kind || kind->group == common_lib::stage::stage_group::none) continue;
    const std::string name = kind->constant;
    // An arena fight takes its opponent from the game server's match, which a game without a
    // server session has not.
    if (kind->game_type < 0 || (kind->group == common_lib::stage::stage_group::pvp && !online)) {
      if (out_not_entered) out_not_entered->push_back(name);
      continue;
    }
    if (out_walked) out_walked->push_back(name);
    // A fight that moves on before its bar is walked (won, or on to its next floor) is entered
    // again, and the walk goes on from the button it reached.
    std::size_t next = 0;
    for (int entry = 0; entry < MAX_ENTRIES; ++entry) {
      if (auto fault = enter(io_game, *kind); !fault.empty()) {
        faults.push_back(fault);
        break;
      }
      const std::size_t reached = walk_bar(io_game, name, next, joins, faults);
      if (!leave(io_game)) {
        faults.push_back(name + ": its stage did not lead back to the idle lobby");
        break;
      }
      if (reached == WALKED) break;
      if (reached == next || entry + 1 == MAX_ENTRIES) {
        faults.push_back(name + ": its fight moves on before its bar's button " + std::to_string(reached + 1) +
                         " is tapped" + where());
        break;
      }
      next = reached;
    }
  }
  report_unwalked(io_game, joins, faults);
  if (out_joins_walked)
    for (const auto& [window, name] : joins.walked)
      out_joins_walked->push_back(window_name(static_cast<int>(window)) + ": " + name);
  close_windows(io_game);
  return faults;
}

}  // namespace vesk::test
