#pragma once
// The boot's three loading steps (data tables, local saves, common atlases) in their
// fixed order, and the reset of all saved state. Only the boot and the services it
// drives include this: the login stage's states and the resets of saved data. Progress
// and results are sent as hub events (game_enum). Created on first use, lives for the
// process.
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/event_dispatcher.h"
#include "platform/core/owner_token.h"

namespace vesk::logic::game {

class boot_loader {
 public:
  static constexpr const char* TAG = "boot_loader";

  static constexpr int STATE_INIT_ETC_NOT = 0;
  static constexpr int STATE_INIT_ETC_DATA_LOADING = 1;
  static constexpr int STATE_INIT_ETC_DATA_LOAD_COMPLETE = 2;
  static constexpr int STATE_INIT_ETC_SAVE_DATA_LOADING = 3;
  static constexpr int STATE_INIT_ETC_SAVE_DATA_LOAD_COMPLETE = 4;
  static constexpr int STATE_INIT_ETC_ATLAS_LOADING = 4;
  static constexpr int STATE_INIT_ETC_ATLAS_LOAD_COMPLETE = 5;

  // The loader events of the embedded tables.
  static constexpr const char* EVENT_LOADED_DATA = "loaded_data";
  static constexpr const char* EVENT_LOAD_DATA_FAIL = "load_data_fail";

  static boot_loader& getInstance();
  boot_loader(const boot_loader&) = delete;
  boot_loader& operator=(const boot_loader&) = delete;

  int state_init_etc() const { return state_init_etc_; }
  bool did_load_saved_data() const { return did_load_saved_data_; }
  void set_state_data_load_complete() { state_init_etc_ = STATE_INIT_ETC_DATA_LOAD_COMPLETE; }

  // Loads the embedded tables one after another in their fixed order.
  bool load_data();
  bool load_saved_data();
  void atlas_loading();
  bool reset_saved_data(bool in_is_change_stage, bool in_need_change_state);

  // The 49 tables of the boot, in load order.
  static const std::vector<std::string>& table_load_order();
  // A table's loader: a dispatcher that sends "loaded_data" or "load_data_fail" on
  // itself after load() ran. The table subsystems register theirs; a table without
  // one is parsed and checked by a built-in loader so that a broken table still
  // stops the boot.
  struct table_loader {
    platform::event_dispatcher* dispatcher = nullptr;  // a process-lifetime singleton
    std::function<void()> load;
  };
  void register_table_loader(const std::string& in_table, table_loader in_loader);
  // The same for a single-instance loader L (L::getInstance() with load_data()).
  template <class L>
  void register_table_loader_of(const std::string& in_table) {
    auto& loader = L::getInstance();
    register_table_loader(in_table, {&loader, [&loader] { (void)loader.load_data(); }});
  }
  // The tables loaded so far in this run, in order (traces and tests).
  const std::vector<std::string>& loaded_tables() const { return loaded_tables_; }
  const std::string& failed_table() const { return failed_table_; }

  // The save-load step reads the saves through the save load service, which reports the
  // groups it could not read; those groups are never saved by the boot. The atlas step
  // waits for the common atlases of the common atlas service.
  const std::set<std::string>& unreadable_save_groups() const { return unreadable_save_groups_; }
  bool is_save_group_readable(const std::string& in_group) const {
    return unreadable_save_groups_.count(in_group) == 0;
  }
  // A feature's reset of its saved records, joined from its installer: the full reset of
  // saved data runs the hub's own list (player record, game options, basic-info counters,
  // advert cooldowns, global buffs) and then every joined reset in the order of joining.
  // Joining again under the same owner replaces that owner's reset. The joined resets are
  // wiring: clear() keeps them.
  void join_saved_data_reset(const std::string& in_owner, std::function<void()> in_reset);

  // A feature's part of an enter-game step (the login's walk of steps 2 to 20 and 22, one
  // step a frame), joined from its installer. A step runs the login's own work first (its
  // requests and the player record's marks), then its joined parts by in_order, parts of one
  // order in the order of joining. Joining again under the same step and owner replaces that
  // part. Wiring: clear() keeps them. The steps and who joins them:
  //    2 heroine repair             9 artifact stats and buffs  15 ring pet buffs
  //    3 equipment repair          10 equipment buffs           16 equipment album buffs
  //    4 login requests (login)    11 pet buffs                 17 animal grants and buffs
  //    5 pet repair, dungeon       12 reward boxes              18 login daily mission
  //      parties (order 1)
  //    6 ring pet repair           13 skill repair and buffs    19 main-dungeon repair,
  //    7 equipment loadouts        14 buff doll buffs              buff-doll repair (order 1),
  //                                                                bolteron reserve repair (2)
  //    8 reserved rewards (login)  20 account link (login)      22 store start (login),
  //                                                                balancing artifacts (1),
  //                                                                an unfinished account
  //                                                                reset told (2)
  void join_enter_game_step(int in_step, const std::string& in_owner, std::function<void()> in_run, int in_order = 0);
  // Runs the joined parts of a step; false when none joined it.
  bool run_enter_game_step(int in_step);
  // The joined parts that run, by step, then in running order (a test holds them against the
  // game's list, so that a part whose join was lost is named by its owner); a part joined
  // again with no function is left out.
  struct enter_game_part_name {
    int step = 0;
    int order = 0;
    std::string owner;
  };
  std::vector<enter_game_part_name> enter_game_parts() const;

  // Back to before the boot (tests): states and loaders; loads still queued are dropped.
  void clear();

 private:
  boot_loader() = default;
  void start_queue();
  void atlas_complete();

  bool did_load_saved_data_ = false;
  int state_init_etc_ = STATE_INIT_ETC_NOT;
  // Guards the queued loads and their answers; clear() drops those of an earlier life.
  platform::owner_token life_;
  std::vector<std::string> load_data_vec_;
  std::vector<std::string> loaded_tables_;
  std::string failed_table_;
  std::vector<platform::listener_handle> loader_listeners_;
  std::vector<std::pair<std::string, table_loader>> table_loaders_;
  std::set<std::string> unreadable_save_groups_;
  bool atlas_waiting_ = false;
  std::vector<std::pair<std::string, std::function<void()>>> saved_data_resets_;
  struct enter_game_part {
    int step = 0;
    int order = 0;
    std::string owner;
    std::function<void()> run;
  };
  std::vector<enter_game_part> enter_game_parts_;
};

}  // namespace vesk::logic::game
