/*
 * Connects the rebirth record and rules to the shared services at start-up. Calls through the
 * service reach a thin provider that forwards to the two singletons, so it holds no state of its
 * own. Saving and the reset of saved data are joined separately, under the name "rebirth".
 */
#include "contents/rebirth/rebirth_installer.h"

#include <memory>

#include "common_lib/save_data/record_reader.h"
#include "contents/rebirth/logic/data/save_data.h"
#include "contents/rebirth/logic/rebirth_info_manager.h"
#include "contents/rebirth/logic/rebirth_manager.h"
#include "contents/rebirth/ui/rebirth_detail/rebirth.h"
#include "logic/game/boot_loader.h"
#include "logic/save_data/info/save_obj_info_manager.h"
#include "logic/services/rebirth_service.h"
#include "logic/services/registry.h"
#include "logic/services/start_up.h"

namespace vesk::contents::rebirth {

namespace {

// Reads and writes about the player's history go to the record, while the bonus, restart stage and
// events go to the rules.
struct rebirth_provider : ::vesk::logic::services::rebirth_service {
  static logic::rebirth_info_manager& record() { return logic::rebirth_info_manager::getInstance(); }
  static logic::rebirth_manager& rules() { return logic::rebirth_manager::getInstance(); }
  void set_buff_ratio(double in_ratio) override { rules().set_buff_ratio(in_ratio); }
  int rebirth_count() override { return record().rebirth_count(); }
  int32_t start_stage() override { return rules().start_stage(); }
  double buff_ratio() override { return rules().buff_ratio(); }
  double earn_rebirth_point() override { return record().earn_rebirth_point(); }
  // The rules object is itself the dispatcher, so listeners added here receive "refresh_buff" when
  // the server bonus is set.
  platform::event_dispatcher& events() override { return rules(); }
  int32_t hero_max_lv_add() override { return record().hero_max_lv_add(); }
  // The bonus at the highest stage load_info accepts, which gives callers an upper bound
  // independent of the player's present record.
  int32_t hero_max_lv_add_reachable() override {
    return logic::rebirth_info_manager::hero_max_lv_add_at(common_lib::save_data::record_reader::LEVEL_CAP);
  }
  // Unlike the record's own method this one also saves. A refused amount, below 1 or NaN, returns
  // before the save, so nothing is written.
  bool add_rebirth_stone_total(double in_value) override {
    if (!record().add_rebirth_stone_total(in_value)) return false;
    record().save();
    return true;
  }
  double rebirth_stone_total() override { return record().rebirth_stone_total(); }
};

}  // namespace

// The reset callback uses the record's reset and not just a memory clear, so the zeroed values are
// written to the save group as well.
void rebirth_installer::install() {
  (void)::vesk::logic::save_data::info::save_obj_info_manager::getInstance().bind(
      "rebirth", logic::data::save_data::getInstance());
  ::vesk::logic::game::boot_loader::getInstance().join_saved_data_reset(
      "rebirth", [] { (void)logic::rebirth_info_manager::getInstance().reset(); });
}

void rebirth_installer::install_providers() {
  ::vesk::logic::services::registry::install<::vesk::logic::services::rebirth_service>(
      std::make_shared<rebirth_provider>());
}

// The service is joined under providers and the save and reset wiring under features, as two
// separate start-up entries.
VESK_START_UP(providers, rebirth, &rebirth_installer::install_providers)
VESK_START_UP(features, rebirth, &rebirth_installer::install)

}  // namespace vesk::contents::rebirth
