/*
 * Drives the boot as a state machine: state_init_etc_ decides which step accepts a call, and a
 * finished step moves the state on before it sends its hub event. The caller starts the next step;
 * nothing here chains them. Tables load one at a time from a queue, where the answer for one table
 * starts the next, while saves and atlases are left to services that call back. Those callbacks
 * are wrapped by life_, so answers belonging to an earlier life are dropped after clear(). Beside
 * the steps it keeps two lists that features join, one of resets for saved data and one of parts
 * of the enter-game steps.
 */
#include "logic/game/boot_loader.h"

#include <algorithm>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "common_lib/data/embed_data.h"
#include "common_lib/event/common_event.h"
#include "logic/ad/ad_cooltime_info_manager.h"
#include "logic/game/game_connect_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/game/save_data.h"
#include "logic/global_buff/global_buff_manager.h"
#include "logic/save_data/info/save_obj_info_manager.h"
#include "logic/services/common_atlas_service.h"
#include "logic/services/popup_service.h"
#include "logic/services/registry.h"
#include "logic/services/save_load_service.h"
#include "logic/user/user_data.h"
#include "logic/util/util.h"
#include "platform/core/event_loop.h"
#include "platform/core/reset_registry.h"
#include "platform/core/trace.h"

namespace vesk::logic::game {

namespace {

using common_lib::event::event_record;

game_manager& hub() { return game_manager::getInstance(); }

// Parses one embedded table and reports on itself, for tables whose own loader is
// not registered: a table that does not parse stops the boot either way.
class embedded_table_check : public platform::event_dispatcher {
 public:
  explicit embedded_table_check(std::string in_table) : table_(std::move(in_table)) {}
  // Answers with an event on itself and returns nothing, so the listeners must be attached before
  // it runs. An exception from the lookup or the decoding becomes the fail event and does not
  // leave this method.
  void load() {
    try {
      auto text = common_lib::data::embed_data::get(table_);
      auto parsed = logic::util::util::decode_json_data(std::string(text));
      platform::event_dispatcher::dispatch_event(
          platform::common_event(boot_loader::EVENT_LOADED_DATA, event_record{std::move(parsed)}));
    } catch (const std::exception& e) {
      platform::trace_warning(table_, std::string("onLoadedFile error : ") + e.what());
      game_manager::getInstance().dispatch_debug_msg(std::string("local data error : ") + e.what());
      platform::event_dispatcher::dispatch_event(platform::common_event(boot_loader::EVENT_LOAD_DATA_FAIL));
    }
  }

 private:
  std::string table_;
};

// Makes one check per table name on first request and keeps it for the process. start_queue holds
// a pointer and a reference to it until the queued load has run, so the object must not go away in
// between.
embedded_table_check& table_check(const std::string& in_table) {
  static std::map<std::string, std::unique_ptr<embedded_table_check>> checks;
  auto& slot = checks[in_table];
  if (!slot) slot = std::make_unique<embedded_table_check>(in_table);
  return *slot;
}

}  // namespace

boot_loader& boot_loader::getInstance() {
  static boot_loader instance;
  // A static initialiser runs once, so clear() is handed to the reset registry on the first call
  // and not again on later ones.
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

const std::vector<std::string>& boot_loader::table_load_order() {
  static const std::vector<std::string> order = {"bullet_unit",
                                                 "dress",
                                                 "hero",
                                                 "pet",
                                                 "pet_special_ability",
                                                 "monster",
                                                 "monster_special_ability",
                                                 "monster_big",
                                                 "monster_big_obj",
                                                 "game_object",
                                                 "tap_dragon",
                                                 "skill_active",
                                                 "skill_passive",
                                                 "skill_monster",
                                                 "skill",
                                                 "skill_hero",
                                                 "equipment_ability_detail",
                                                 "equipment_ability",
                                                 "equipment_base",
                                                 "equipment",
                                                 "equipment_stat_weapon",
                                                 "equipment_stat_shield",
                                                 "equipment_stat_ring",
                                                 "equipment_stat_armor",
                                                 "equipment_set",
                                                 "equipment_deck",
                                                 "ring_pet_ability_detail",
                                                 "ring_pet_ability",
                                                 "ring_pet",
                                                 "ring_pet_stat",
                                                 "equipment_sub",
                                                 "ability",
                                                 "shop_item_data",
                                                 "bullet",
                                                 "mission_daily",
                                                 "mission_base",
                                                 "mission",
                                                 "buff",
                                                 "artifact",
                                                 "pet_deck",
                                                 "material",
                                                 "expedition",
                                                 "styling",
                                                 "animal",
                                                 "animal_active",
                                                 "animal_buff",
                                                 "animal_buff_attack",
                                                 "equipment_album",
                                                 "pvp_shop"};
  return order;
}

// A second registration for a table replaces the first. start_queue looks the loader up when the
// table's turn comes, so a registration counts until then.
void boot_loader::register_table_loader(const std::string& in_table, table_loader in_loader) {
  for (auto& [name, loader] : table_loaders_)
    if (name == in_table) {
      loader = std::move(in_loader);
      return;
    }
  table_loaders_.emplace_back(in_table, std::move(in_loader));
}

// Returns true when loading starts or the tables are already in, and false when the call is not
// taken, as during loading or once the atlases are complete.
bool boot_loader::load_data() {
  if (state_init_etc_ == STATE_INIT_ETC_NOT) {
    load_data_vec_ = table_load_order();
    loaded_tables_.clear();
    failed_table_.clear();
    state_init_etc_ = STATE_INIT_ETC_DATA_LOADING;
    start_queue();
    return true;
  }
  // The tables are not read again; the event is repeated so that a caller arriving late still gets
  // its answer. The state is left as it is, so loaded saves stay loaded.
  if (state_init_etc_ == STATE_INIT_ETC_DATA_LOAD_COMPLETE ||
      state_init_etc_ == STATE_INIT_ETC_SAVE_DATA_LOAD_COMPLETE) {
    hub().dispatch_event(game_enum::EVENT_DATA_LOAD_COMPLETE);
    return true;
  }
  return false;
}

// Handles the table at the front of the queue and returns; the success answer removes that table
// and calls this again. An empty queue ends the step.
void boot_loader::start_queue() {
  loader_listeners_.clear();
  if (load_data_vec_.empty()) {
    state_init_etc_ = STATE_INIT_ETC_DATA_LOAD_COMPLETE;
    hub().dispatch_event(game_enum::EVENT_DATA_LOAD_COMPLETE);
    return;
  }
  // A copy, because the success answer erases the front entry while the name is still needed by
  // the listeners.
  const std::string table = load_data_vec_.front();
  table_loader loader;
  for (auto& [name, l] : table_loaders_)
    if (name == table) loader = l;
  // Covers a table with no registered loader as well as one registered without a dispatcher or a
  // load function.
  if (!loader.dispatcher || !loader.load) {
    auto& check = table_check(table);
    loader.dispatcher = &check;
    loader.load = [&check] { check.load(); };
  }
  // Both listeners are attached before the load is scheduled, so an answer sent during load() is
  // not missed. The old handles are dropped first, as the next table may use another dispatcher.
  loader_listeners_.push_back(
      platform::listen(*loader.dispatcher, EVENT_LOADED_DATA, life_.guard([this, table](const auto&) {
        loader_listeners_.clear();
        loaded_tables_.push_back(table);
        if (!load_data_vec_.empty()) load_data_vec_.erase(load_data_vec_.begin());
        start_queue();
      })));
  // On failure start_queue is not called again, so the tables behind this one are not loaded and
  // no completion event is sent.
  loader_listeners_.push_back(
      platform::listen(*loader.dispatcher, EVENT_LOAD_DATA_FAIL, life_.guard([this, table](const auto&) {
        // The failed table stays first in the queue and the state stays 1: the game
        // cannot go on past a table that does not parse.
        failed_table_ = table;
        platform::trace_warning(TAG, "table load failed : " + table);
        // The error popup leaves the game when confirmed; without a popup layer the
        // message goes to the trace and the game ends.
        if (!services::popups().show_data_error()) {
          platform::trace_error(TAG, "DATA_ERROR: " + table);
          hub().dispatch_event(game_enum::EVENT_EXIT_GAME);
        }
      })));
  // Goes through the event loop instead of a direct call, so the chain of tables does not nest one
  // load inside another. The guard drops a load still waiting when clear() runs.
  platform::event_loop::getInstance().set_timeout(life_.guard(loader.load), 3);
}

// Needs the tables to be complete first; in a state that is neither that nor saves complete it
// does nothing and returns false.
bool boot_loader::load_saved_data() {
  if (state_init_etc_ == STATE_INIT_ETC_DATA_LOAD_COMPLETE) {
    std::function<void(std::vector<std::string>)> done = life_.guard([this](std::vector<std::string> in_failed) {
      // Unreadable groups do not stop the boot: their names are noted for is_save_group_readable
      // and the step still completes.
      for (auto& g : in_failed) {
        platform::trace_warning(TAG, "save group unreadable, kept out of saving : " + g);
        unreadable_save_groups_.insert(g);
      }
      // The flag and the state are set before the event, so a listener that asks for them, or
      // starts the next step at once, finds the saves loaded.
      did_load_saved_data_ = true;
      state_init_etc_ = STATE_INIT_ETC_SAVE_DATA_LOAD_COMPLETE;
      hub().dispatch_event(game_enum::EVENT_SAVED_DATA_LOAD_COMPLETE);
    });
    services::save_load().load_local(done);
    return true;
  }
  // Already loaded: the event is repeated without reading the saves again.
  if (state_init_etc_ == STATE_INIT_ETC_SAVE_DATA_LOAD_COMPLETE) {
    did_load_saved_data_ = true;
    hub().dispatch_event(game_enum::EVENT_SAVED_DATA_LOAD_COMPLETE);
    return true;
  }
  return false;
}

void boot_loader::atlas_loading() {
  // STATE_INIT_ETC_ATLAS_LOADING and STATE_INIT_ETC_SAVE_DATA_LOAD_COMPLETE are both 4, so
  // finishing the saves is what opens this step; no code sets a separate atlas state. Giving the
  // two different values would leave this branch unreached after a save load.
  if (state_init_etc_ == STATE_INIT_ETC_ATLAS_LOADING) {
    if (atlas_waiting_) return;  // the loads already started answer this call too
    // Set before the service is called, since its callback acts only while this flag is true.
    atlas_waiting_ = true;
    const bool all_present = services::common_atlases().load_common_atlases(life_.guard([this] {
      if (!atlas_waiting_) return;
      atlas_waiting_ = false;
      platform::trace(TAG, "onLoadedAtlasImg");
      state_init_etc_ = STATE_INIT_ETC_ATLAS_LOAD_COMPLETE;
      atlas_complete();
    }));
    // The service reported everything present, so the step ends here. Lowering the flag first
    // makes a callback that comes later return without completing the step a second time.
    if (all_present) {
      atlas_waiting_ = false;
      state_init_etc_ = STATE_INIT_ETC_ATLAS_LOAD_COMPLETE;
      atlas_complete();
    }
    return;
  }
  if (state_init_etc_ == STATE_INIT_ETC_ATLAS_LOAD_COMPLETE) {
    atlas_complete();
    return;
  }
  // A call in another state, such as before the saves are in, changes nothing and only leaves a
  // debug message with the state's number.
  hub().dispatch_debug_msg("state_atlas_loading error : " + std::to_string(state_init_etc_));
}

void boot_loader::atlas_complete() {
  if (state_init_etc_ != STATE_INIT_ETC_ATLAS_LOAD_COMPLETE) return;
  platform::trace(TAG, "atlas_load_complete");
  hub().dispatch_event(game_enum::EVENT_ATLAS_LOAD_COMPLETE);
}

// Clears the unreadable marks first, then resets the shared managers, then runs the joined feature
// resets, and only after that touches the boot state and the stage. The two flags are independent:
// one rewinds the boot, the other shows the login stage.
bool boot_loader::reset_saved_data(bool in_is_change_stage, bool in_need_change_state) {
  // A reset on purpose puts new-player values in place: the groups that could not be
  // read are writable again, so that the resets below save their defaults.
  logic::save_data::info::save_obj_info_manager::getInstance().clear_unreadable_all();
  unreadable_save_groups_.clear();
  user::user_data::getInstance().reset();
  game::save_data::getInstance().reset(true);
  game_connect_manager::getInstance().reset();
  ad::ad_cooltime_info_manager::getInstance().reset();
  global_buff::global_buff_manager::getInstance().reset(1);
  global_buff::global_buff_manager::getInstance().reset(2);
  // The features' own records (the tutorial, heroine, pets, skills, monsters, dungeons,
  // animals; the others join as they are built). A copy: a reset may join another.
  const auto resets = saved_data_resets_;
  // An owner that joined with an empty function is skipped.
  for (const auto& [owner, reset] : resets)
    if (reset) reset();
  // Goes back to the point where the tables are loaded but the saves are not, so the next
  // load_saved_data reads the saves again and the atlas step follows it. The tables are kept.
  if (in_need_change_state) {
    did_load_saved_data_ = false;
    state_init_etc_ = STATE_INIT_ETC_DATA_LOAD_COMPLETE;
  }
  if (in_is_change_stage) hub().show_login_stage();
  return true;
}

// Replacing an owner's reset keeps its place in the list, so the running order does not change
// when a feature joins again.
void boot_loader::join_saved_data_reset(const std::string& in_owner, std::function<void()> in_reset) {
  for (auto& [owner, reset] : saved_data_resets_) {
    if (owner != in_owner) continue;
    reset = std::move(in_reset);
    return;
  }
  saved_data_resets_.emplace_back(in_owner, std::move(in_reset));
}

// A part is identified by step and owner together, so one owner may have parts in several steps.
// Joining again also takes over the new in_order, but the part keeps its place in the list, which
// decides between parts of equal order.
void boot_loader::join_enter_game_step(int in_step, const std::string& in_owner, std::function<void()> in_run,
                                       int in_order) {
  for (auto& part : enter_game_parts_) {
    if (part.step != in_step || part.owner != in_owner) continue;
    part.order = in_order;
    part.run = std::move(in_run);
    return;
  }
  enter_game_parts_.push_back({in_step, in_order, in_owner, std::move(in_run)});
}

bool boot_loader::run_enter_game_step(int in_step) {
  // A copy: a part may join another.
  std::vector<enter_game_part> parts;
  for (const auto& part : enter_game_parts_)
    if (part.step == in_step && part.run) parts.push_back(part);
  // The sort must be stable, as equal orders run in the order of joining: parts joined with orders
  // 0, 1, 0 run as first, third, second.
  std::stable_sort(parts.begin(), parts.end(),
                   [](const enter_game_part& a, const enter_game_part& b) { return a.order < b.order; });
  for (const auto& part : parts) part.run();
  // Tells whether a part with a function was found for the step; joins with an empty function do
  // not count.
  return !parts.empty();
}

std::vector<boot_loader::enter_game_part_name> boot_loader::enter_game_parts() const {
  std::vector<enter_game_part_name> out;
  // A part joined again with no function runs nothing, as run_enter_game_step skips it: it
  // is no longer a part of its step.
  for (const auto& part : enter_game_parts_)
    if (part.run) out.push_back({part.step, part.order, part.owner});
  // Sorts by step and then order; being stable, it leaves ties in joining order, the same as
  // run_enter_game_step.
  std::stable_sort(out.begin(), out.end(), [](const enter_game_part_name& a, const enter_game_part_name& b) {
    return a.step != b.step ? a.step < b.step : a.order < b.order;
  });
  return out;
}

// Forgets the progress and the registered table loaders, so a table whose loader is not registered
// again falls back to the built-in check on the next boot.
void boot_loader::clear() {
  // Renewed first, so that guarded callbacks handed out before this point no longer act on the
  // state being cleared below.
  life_.renew();
  did_load_saved_data_ = false;
  state_init_etc_ = STATE_INIT_ETC_NOT;
  load_data_vec_.clear();
  loaded_tables_.clear();
  failed_table_.clear();
  loader_listeners_.clear();
  table_loaders_.clear();
  unreadable_save_groups_.clear();
  atlas_waiting_ = false;
}

}  // namespace vesk::logic::game
