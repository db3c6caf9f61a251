/*
 * Connects the dungeon records and rules to the places other code reaches them through: service
 * adapters, save groups, login steps, the day change and repeated hand-outs. The adapters keep no
 * dungeon records of their own and forward to the singleton managers, so a party or stage changed
 * through one is what the others read. Three start-up entries run the code: join_shares for the
 * pets, install_providers for the service registry and install for the hooks. The hooks are
 * lambdas that run later and reach their managers through getInstance or a captured reference.
 */
#include "contents/dungeon/dungeon_installer.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "common_lib/stage/stage_enum.h"
#include "contents/dungeon/api/expedition_records.h"
#include "contents/dungeon/api/party_screens.h"
#include "contents/dungeon/api/time_attack_records.h"
#include "contents/dungeon/logic/data/save_data.h"
#include "contents/dungeon/logic/data/save_data_dungeon_bolteron.h"
#include "contents/dungeon/logic/data/save_data_dungeon_story_cooltime.h"
#include "contents/dungeon/logic/data/save_data_dungeon_time_attack.h"
#include "contents/dungeon/logic/dungeon_bolteron/dungeon_bolteron_info_manager.h"
#include "contents/dungeon/logic/dungeon_connect_manager.h"
#include "contents/dungeon/logic/dungeon_info.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/dungeon/logic/dungeon_manager.h"
#include "contents/dungeon/logic/dungeon_story_cooltime/dungeon_story_cooltime_info_manager.h"
#include "contents/dungeon/logic/dungeon_time_attack/dungeon_time_attack_info_manager.h"
#include "contents/dungeon/logic/dungeon_time_attack/dungeon_time_attack_manager.h"
#include "contents/dungeon/ui/dungeon_select/dungeon_select.h"
#include "contents/dungeon/ui/dungeon_select/obj/party_overview/party_overview.h"
#include "contents/mission/api/new_day.h"
#include "logic/game/boot_loader.h"
#include "logic/game/game_connect_manager.h"
#include "logic/save_data/info/save_obj_info_manager.h"
#include "logic/services/dungeon_service.h"
#include "logic/services/registry.h"
#include "logic/services/start_up.h"
#include "logic/user/handed_once.h"
#include "obj/pet/logic/pet_dungeon_parts.h"
#include "platform/display/button.h"
#include "ui/util/gpu/text_button.h"

namespace vesk::contents::dungeon {

namespace {

// The lookups differ in what they return without a record: 0 for the opponent's stage, an empty
// vector for the opponent's party, nullopt for the player's party and membership, false for a
// party change. Only the nullopt answers let a caller tell a missing record from an empty one.
struct dungeons : ::vesk::logic::services::dungeon_service {
  static ::vesk::contents::dungeon::logic::dungeon_info_manager& records() {
    return ::vesk::contents::dungeon::logic::dungeon_info_manager::getInstance();
  }
  std::vector<int32_t> index_vec() override { return records().index_vec(); }
  int32_t get_normal_dungeon_index() override { return records().get_normal_dungeon_index(); }
  int32_t get_current_stage(int32_t in_dungeon_index) override { return records().get_current_stage(in_dungeon_index); }
  int32_t get_current_stage_enemy(int32_t in_dungeon_index) override {
    const auto record = records().get_item_enemy(in_dungeon_index);
    return record ? record->current_stage() : 0;
  }
  int32_t get_max_stage_all_time(int32_t in_dungeon_index) override {
    return records().get_max_stage_all_time(in_dungeon_index);
  }
  int32_t get_max_stage_this_time(int32_t in_dungeon_index) override {
    return records().get_max_stage_this_time(in_dungeon_index);
  }
  bool set_current_stage(int32_t in_dungeon_index, int32_t in_stage, bool in_is_save) override {
    return records().set_current_stage(in_dungeon_index, in_stage, in_is_save);
  }
  bool infinity_tower_restore() override {
    return ::vesk::contents::dungeon::logic::dungeon_manager::getInstance().infinity_tower_restore();
  }
  // The wait comes from the story cooldown's own manager and save group, not from the dungeon
  // records.
  double get_remain_sec(int32_t in_dungeon_id) override {
    return ::vesk::contents::dungeon::logic::dungeon_story_cooltime::dungeon_story_cooltime_info_manager::getInstance()
        .get_remain_sec(in_dungeon_id);
  }
  static ::vesk::contents::dungeon::logic::dungeon_bolteron_info_manager& bolteron() {
    return ::vesk::contents::dungeon::logic::dungeon_bolteron_info_manager::getInstance();
  }
  int32_t reserved_soul_stone() override { return bolteron().reserved_soul_stone(); }
  bool add_reserved_soul_stone(int32_t in_count) override { return bolteron().add_reserved_soul_stone(in_count); }
  // Reads the amount the last do_return paid, doubling included, and takes nothing: the value
  // stays until reset_take_soul_stone or a clear of the record sets it to 0. The stones still
  // waiting for a return are reserved_soul_stone.
  int32_t take_soul_stone() override { return bolteron().take_soul_stone(); }
  void reset_take_soul_stone() override { bolteron().reset_take_soul_stone(); }
  // The result tells only about the request: false while handed_once waits, otherwise what sending
  // it gave. Whether the week has ended comes later, in the answer that
  // on_dungeon_time_attack_reset handles.
  bool dungeon_time_attack_reset() override {
    return ::vesk::contents::dungeon::logic::dungeon_connect_manager::getInstance().dungeon_time_attack_reset();
  }
  void time_attack_update_reset_req_time(double in_seconds) override {
    (void)::vesk::contents::dungeon::logic::dungeon_time_attack::dungeon_time_attack_manager::getInstance()
        .update_reset_req_time(in_seconds);
  }
  std::string get_name(int32_t in_dungeon_index) override { return records().get_name(in_dungeon_index); }
  std::vector<int32_t> get_party_data_enemy(int32_t in_dungeon_index) override {
    const auto* slots = records().get_party_data_enemy(in_dungeon_index);
    return slots ? *slots : std::vector<int32_t>{};
  }
  // The slots are copied, so a caller that edits the vector does not change the record; party_set
  // and party_remove do that.
  std::optional<std::vector<int32_t>> get_party_data(int32_t in_dungeon_index) override {
    const auto* slots = records().get_party_data(in_dungeon_index);
    if (!slots) return std::nullopt;
    return *slots;
  }
  // A negative index is refused before the lookup. Unlike party_remove, this does not call
  // refresh_after_party_change, so a caller that needs the refresh asks for it separately.
  bool party_set(int32_t in_dungeon_index, int32_t in_slot, int32_t in_pet_index) override {
    const auto record = in_dungeon_index >= 0 ? records().get_item(in_dungeon_index) : nullptr;
    return record && record->party_set(in_slot, in_pet_index);
  }
  bool refresh_after_party_change(int32_t in_dungeon_index, int32_t in_pet_index) override {
    return ::vesk::contents::dungeon::logic::dungeon_manager::getInstance().refresh_after_party_change(in_dungeon_index,
                                                                                                       in_pet_index);
  }
  std::optional<bool> is_party(int32_t in_dungeon_index, int32_t in_pet_index) override {
    const auto record = records().get_item(in_dungeon_index);
    if (!record) return std::nullopt;
    return record->is_party(in_pet_index);
  }
  bool party_remove(int32_t in_dungeon_index, int32_t in_pet_index) override {
    const auto record = records().get_item(in_dungeon_index);
    // The refresh runs only after a pet has really left the party. Its own result is dropped, so
    // true means the removal succeeded, whatever the refresh answered.
    if (!record || !record->party_remove(in_pet_index)) return false;
    (void)::vesk::contents::dungeon::logic::dungeon_manager::getInstance().refresh_after_party_change(in_dungeon_index,
                                                                                                      in_pet_index);
    return true;
  }
  bool is_party_expedition_already_start(int32_t in_pet_index) override {
    return ::vesk::contents::dungeon::logic::dungeon_manager::getInstance().is_party_expedition_already_start(
        in_pet_index);
  }
  bool is_playing_expedition(int32_t in_dungeon_index) override {
    return records().is_playing_expedition(in_dungeon_index);
  }
};

// Callers work on the expedition info through a plain pointer and call save themselves afterwards;
// handing out the pointer stores nothing.
struct expedition_records : ::vesk::contents::dungeon::api::expedition_records {
  expedition::api::expedition_info* get_expedition_info(int32_t in_dungeon_index) override {
    return ::vesk::contents::dungeon::logic::dungeon_info_manager::getInstance().get_expedition_info(in_dungeon_index);
  }
  void save() override { ::vesk::contents::dungeon::logic::dungeon_info_manager::getInstance().save(); }
};

struct time_attack_records : ::vesk::contents::dungeon::api::time_attack_records {
  int32_t record_max() override {
    return logic::dungeon_time_attack::dungeon_time_attack_info_manager::getInstance().record_max();
  }
};

// The party overview of the dungeon windows, lent to another feature's window.
class lent_party_panel : public ::vesk::contents::dungeon::api::party_panel {
 public:
  using overview = ::vesk::contents::dungeon::ui::dungeon_select::obj::party_overview::party_overview;
  // Called once, right after the panel is made. Until then the panel has no overview and its
  // methods take their empty answers: false, index -1 and a null button. The child is added from
  // overview_ because in_overview has been moved from by that point.
  void hold(std::shared_ptr<overview> in_overview) {
    overview_ = std::move(in_overview);
    add_child(overview_);
  }
  bool refresh() override { return overview_ && overview_->refresh(); }
  int32_t dungeon_index() const override { return overview_ ? overview_->dungeon_index() : -1; }
  // Null has two causes: no overview is held, or the overview has no change button. A caller has
  // to check it before use.
  std::shared_ptr<platform::display_object> change_button() const override {
    return overview_ && overview_->btn_change() ? overview_->btn_change()->btn() : nullptr;
  }
  void set_join(std::string in_name) override {
    if (overview_) overview_->set_join(std::move(in_name));
  }
  // The rule is a static function of the overview class, asked with the index of the dungeon the
  // held overview shows.
  bool may_change() const override { return overview_ && overview::may_change(overview_->dungeon_index()); }
  void dispose() override {
    // A second dispose stops here. Otherwise the overview is disposed first, then its pointer is
    // dropped, so later calls such as refresh get their empty answers, and the container goes
    // last. The base is called by its qualified name because a plain dispose() would call this
    // override again.
    if (is_disposed()) return;
    if (overview_) overview_->dispose();
    overview_.reset();
    platform::display_object_container::dispose();
  }

 private:
  std::shared_ptr<overview> overview_;
};

struct party_screens : ::vesk::contents::dungeon::api::party_screens {
  bool is_enable_enter(int32_t in_dungeon_index) override {
    return ::vesk::contents::dungeon::logic::dungeon_manager::getInstance().is_enable_enter(in_dungeon_index);
  }
  std::shared_ptr<::vesk::contents::dungeon::api::party_panel> make_party_overview(
      int32_t in_dungeon_index, const std::shared_ptr<platform::texture_atlas>& in_atlas,
      const std::string& in_btn_texture) override {
    // The panel node is made first and then given its overview. The caller gets it as the api's
    // party_panel, so the borrowing feature does not depend on the overview's own type.
    auto out = platform::make_node<lent_party_panel>();
    out->hold(lent_party_panel::overview::create(in_dungeon_index, in_atlas, in_btn_texture, {}));
    return out;
  }
};

// The pets' share of the dungeon records: the parties, expeditions and the free-entry
// cooldown the pet rules ask about.
struct pet_dungeons : ::vesk::obj::pet::logic::pet_dungeon_parts {
  static logic::dungeon_info_manager& records() { return logic::dungeon_info_manager::getInstance(); }
  // Questions about one known dungeon go to records(); those that start from a pet and look across
  // the parties, and the removals that follow from them, go to rules().
  static logic::dungeon_manager& rules() { return logic::dungeon_manager::getInstance(); }
  int32_t get_current_stage(int32_t in_dungeon_index) override { return records().get_current_stage(in_dungeon_index); }
  // Passes on the manager's own pointer, where the dungeon_service adapter copies the slots.
  // Writing through it changes the party itself, and it can be null, so check it first.
  std::vector<int32_t>* get_party_data(int32_t in_dungeon_index) override {
    return records().get_party_data(in_dungeon_index);
  }
  std::vector<int32_t>* get_party_data_enemy(int32_t in_dungeon_index) override {
    return records().get_party_data_enemy(in_dungeon_index);
  }
  // A plain bool, unlike the optional of the dungeon_service adapter: here a caller cannot tell a
  // missing record from a pet outside the party.
  bool is_party(int32_t in_dungeon_index, int32_t in_pet_index) override {
    return records().is_party(in_dungeon_index, in_pet_index);
  }
  bool is_playing_expedition(int32_t in_dungeon_index) override {
    return records().is_playing_expedition(in_dungeon_index);
  }
  int32_t find_party_dungeon_all(int32_t in_pet_index) override { return rules().find_party_dungeon_all(in_pet_index); }
  bool is_party_dungeon(int32_t in_pet_index) override { return rules().is_party_dungeon(in_pet_index); }
  bool is_party_expedition(int32_t in_pet_index) override { return rules().is_party_expedition(in_pet_index); }
  bool is_party_expedition_already_start(int32_t in_pet_index) override {
    return rules().is_party_expedition_already_start(in_pet_index);
  }
  bool party_remove_all(int32_t in_pet_index) override { return rules().party_remove_all(in_pet_index); }
  bool party_remove_expedition(int32_t in_pet_index) override { return rules().party_remove_expedition(in_pet_index); }
  // Sends the request without an answer handler, so the result speaks only of the sending and no
  // cooldown count is updated from the answer.
  bool cooltime_max_add() override { return logic::dungeon_connect_manager::getInstance().cooltime_max_add(); }
};

// The pets' share joins when the program starts: it is wiring, and the pet rules read the
// dungeon records in a test whatever services the test installs.
void join_shares() {
  ::vesk::logic::services::registry::join<::vesk::obj::pet::logic::pet_dungeon_parts>(std::make_shared<pet_dungeons>());
}
VESK_START_UP(wiring, dungeon, &join_shares)

}  // namespace

// Each record gets a save group binding and a reset hook here, and some also get a login step or a
// new-day hook. The order of the calls in this function is not the order the login steps run in:
// that follows the step numbers and the order argument passed with them.
void dungeon_installer::install() {
  vesk::logic::save_data::info::save_obj_info_manager::getInstance().bind("dungeon",
                                                                          logic::data::save_data::getInstance());
  vesk::logic::game::boot_loader::getInstance().join_saved_data_reset(
      "dungeon", [] { logic::dungeon_info_manager::getInstance().reset(); });
  // The infinity tower's restore and the time attack's week done again into a loaded copy that
  // does not hold them: the week's points as they were paid.
  ::vesk::logic::user::handed_once::join_kind(
      ::vesk::logic::game::game_connect_manager::TOWER_RESTORE_KIND,
      [](const ::vesk::logic::user::util::held_goods::entry& in_restore) {
        (void)logic::dungeon_manager::getInstance().infinity_tower_restore_again(
            ::vesk::logic::user::handed_once::seen_of(in_restore));
      });
  ::vesk::logic::user::handed_once::join_kind(
      logic::dungeon_connect_manager::TIME_ATTACK_WEEK_KIND,
      [](const ::vesk::logic::user::util::held_goods::entry& in_week) {
        // The week's hold carries a goods entry only when points above 0 were paid. One entry of
        // 120 gives 120; an empty list gives 0, and the week is still rolled over again with no
        // points.
        double points = 0;
        for (const auto& g : in_week.goods) points += g.value;
        logic::dungeon_time_attack::dungeon_time_attack_manager::getInstance().period_end_again(
            points, ::vesk::logic::user::handed_once::seen_of(in_week));
      });
  // After the pets' repair: a dungeon's party holds only pets the player owns.
  vesk::logic::game::boot_loader::getInstance().join_enter_game_step(
      5, "dungeon", [] { (void)logic::dungeon_info_manager::getInstance().check_exception_party(); }, 1);
  // The lambdas below capture this reference. It names a function-local static, so it stays valid
  // long after install has returned.
  auto& bolteron = logic::dungeon_bolteron_info_manager::getInstance();
  // The save key is the short "dungeon_b", while the reset, login and new-day hooks use
  // "dungeon_bolteron". Records are stored under the bound key, so renaming it to match would part
  // them from their group.
  vesk::logic::save_data::info::save_obj_info_manager::getInstance().bind(
      "dungeon_b", logic::data::save_data_dungeon_bolteron::getInstance());
  vesk::logic::game::boot_loader::getInstance().join_saved_data_reset("dungeon_bolteron",
                                                                      [&bolteron] { (void)bolteron.reset(); });
  // Once a login, after the main-dungeon repair: an empty reserve above level 1 is rebuilt
  // from the levels the current climb has cleared.
  vesk::logic::game::boot_loader::getInstance().join_enter_game_step(
      19, "dungeon_bolteron", [&bolteron] { (void)bolteron.check_exception_reserved_soul_stone(); }, 2);
  // A new day opens the bolteron return again; done again over a copy that used the return
  // since the day's take, it stays used.
  ::vesk::contents::mission::api::new_day::getInstance().join(
      "dungeon_bolteron", [&bolteron] { bolteron.set_is_enable_return(true); },
      ::vesk::contents::mission::api::new_day_order_bolteron_return,
      [&bolteron] { return nlohmann::json(bolteron.return_open()); },
      [&bolteron](const nlohmann::json& in_seen) {
        // The value seen at the day's take was "open" and the copy now says "closed": the return
        // was used in between. Seen true and now false keeps it closed; seen true and now true,
        // seen false, or a seen value that is no boolean opens it. return_open is read here
        // because is_enable_return is always true in test mode.
        const bool used_since = in_seen.is_boolean() && in_seen.get<bool>() && !bolteron.return_open();
        // The setter also saves, so the result is stored even when the flag keeps its value.
        bolteron.set_is_enable_return(!used_since);
      });
  auto& time_attack = logic::dungeon_time_attack::dungeon_time_attack_info_manager::getInstance();
  // As with the bolteron record, the save key "dungeon_ta" differs from the hook name
  // "dungeon_time_attack"; keep both as they are.
  vesk::logic::save_data::info::save_obj_info_manager::getInstance().bind(
      "dungeon_ta", logic::data::save_data_dungeon_time_attack::getInstance());
  vesk::logic::game::boot_loader::getInstance().join_saved_data_reset("dungeon_time_attack",
                                                                      [&time_attack] { (void)time_attack.reset(); });
  // A new day gives the ten free games back; done again over a copy that played free games
  // since the day's take, those stay played.
  ::vesk::contents::mission::api::new_day::getInstance().join(
      "dungeon_time_attack", [&time_attack] { (void)time_attack.free_count_reset(); },
      ::vesk::contents::mission::api::new_day_order_time_attack_free_count,
      [&time_attack] { return nlohmann::json(time_attack.free_count()); },
      [&time_attack](const nlohmann::json& in_seen) {
        // The seen value is the free count noted when the day was taken. Without an integer there
        // is nothing to compare with, so a null or a fraction falls back to the plain daily reset.
        if (in_seen.is_number_integer())
          (void)time_attack.free_count_reset_again(in_seen.get<int64_t>());
        else
          (void)time_attack.free_count_reset();
      });
  // No new-day hook is joined for these waits: the group stores the end of each wait on the game
  // clock, so they run out with time.
  vesk::logic::save_data::info::save_obj_info_manager::getInstance().bind(
      "dungeon_story_cooltime", logic::data::save_data_dungeon_story_cooltime::getInstance());
  vesk::logic::game::boot_loader::getInstance().join_saved_data_reset("dungeon_story_cooltime", [] {
    logic::dungeon_story_cooltime::dungeon_story_cooltime_info_manager::getInstance().reset();
  });
  // Once the infinity dungeon is reached the main progression counts as passed.
  ::vesk::logic::game::boot_loader::getInstance().join_enter_game_step(19, "dungeon", [] {
    // The bolteron check above joins the same step 19 with the order 2, while this one passes no
    // order. Keep that in mind when changing either, since the bolteron check reads the current
    // stage of a dungeon record.
    auto& dungeons = logic::dungeon_info_manager::getInstance();
    auto main = dungeons.get_item(::vesk::common_lib::stage::stage_enum::ID_DUNGEON_STORY);
    // Three conditions must hold: the infinity dungeon's all-time best is at least 1, the story
    // record exists, and its best is not already 2001. A story record that reads 2001 is left
    // alone and not saved again at each login.
    if (dungeons.get_max_stage_all_time(::vesk::common_lib::stage::stage_enum::ID_DUNGEON_INFINITY) >= 1 && main &&
        main->max_stage_all_time() != 2001) {
      main->reset_stage(1, 1, 2001);
      // The change is made on the record itself, so the save is asked for here, and only when
      // something was changed.
      dungeons.save();
    }
  });
}

// The adapters hold no state, so one shared instance of each serves all callers. The pets' share
// is missing here on purpose of its own entry, join_shares, which joins it as wiring.
void dungeon_installer::install_providers() {
  ::vesk::logic::services::registry::install<::vesk::logic::services::dungeon_service>(std::make_shared<dungeons>());
  ::vesk::logic::services::registry::install<::vesk::contents::dungeon::api::expedition_records>(
      std::make_shared<expedition_records>());
  ::vesk::logic::services::registry::install<::vesk::contents::dungeon::api::time_attack_records>(
      std::make_shared<time_attack_records>());
  ::vesk::logic::services::registry::install<::vesk::contents::dungeon::api::party_screens>(
      std::make_shared<party_screens>());
}

// Providers and features are separate start-up lists, so the services and the hooks are entered
// one by one.
VESK_START_UP(providers, dungeon, &dungeon_installer::install_providers)
VESK_START_UP(features, dungeon, &dungeon_installer::install)

}  // namespace vesk::contents::dungeon
