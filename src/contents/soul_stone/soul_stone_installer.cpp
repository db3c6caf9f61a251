/*
 * Puts the two soul stone singletons behind the wallet interface and hooks them into start-up.
 * Calls about counts and events go to the info manager, those about the screen point and the icon
 * to soul_stone_manager. One start-up step provides the wallet, the other binds the save group and
 * the reset of saved data.
 */
#include "contents/soul_stone/soul_stone_installer.h"

#include <memory>
#include <utility>

#include "contents/soul_stone/api/soul_stone_wallet.h"
#include "contents/soul_stone/logic/data/save_data.h"
#include "contents/soul_stone/logic/soul_stone_info_manager.h"
#include "contents/soul_stone/logic/soul_stone_manager.h"
#include "logic/game/boot_loader.h"
#include "logic/save_data/info/save_obj_info_manager.h"
#include "logic/services/registry.h"
#include "logic/services/start_up.h"

namespace vesk::contents::soul_stone {

namespace {

// The soul stone counts, where their drops fly to and their icon.
struct wallet final : api::soul_stone_wallet {
  // Fetched on every call, so the wallet keeps no state of its own.
  static logic::soul_stone_info_manager& stones() { return logic::soul_stone_info_manager::getInstance(); }
  bool add(int in_type, int in_count, bool in_need_save) override {
    return stones().add(in_type, in_count, in_need_save);
  }
  bool sub(int in_type, int in_count) override { return stones().sub(in_type, in_count); }
  int count(int in_type) override { return stones().get_count(in_type); }
  std::pair<double, double> ui_pos() override {
    const auto pos = logic::soul_stone_manager::getInstance().get_ui_pos();
    return {pos.x, pos.y};
  }
  void set_ui_pos(double in_x, double in_y) override {
    logic::soul_stone_manager::getInstance().set_ui_pos(in_x, in_y);
  }
  std::shared_ptr<platform::texture> texture() override {
    return logic::soul_stone_manager::getInstance().get_pic_tex();
  }
  // The info manager is itself the dispatcher, so listeners added here hear what set_count sends.
  platform::event_dispatcher& events() override { return stones(); }
};

}  // namespace

// The reset calls reset(), which also saves the emptied counts; the clear() joined to the reset
// registry only empties memory.
void soul_stone_installer::install() {
  ::vesk::logic::save_data::info::save_obj_info_manager::getInstance().bind("soul_stone",
                                                                            logic::data::save_data::getInstance());
  ::vesk::logic::game::boot_loader::getInstance().join_saved_data_reset(
      "soul_stone", [] { logic::soul_stone_info_manager::getInstance().reset(); });
}

// Registered under the interface type, so the wallet struct can stay private to this unnamed
// namespace.
void soul_stone_installer::install_providers() {
  ::vesk::logic::services::registry::install<api::soul_stone_wallet>(std::make_shared<wallet>());
}

VESK_START_UP(providers, soul_stone, &soul_stone_installer::install_providers)
VESK_START_UP(features, soul_stone, &soul_stone_installer::install)

}  // namespace vesk::contents::soul_stone
