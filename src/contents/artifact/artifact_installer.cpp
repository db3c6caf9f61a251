/*
 * Connects the artifact logic to the rest of the program in two ways. Small stateless adapters
 * answer other features' questions by forwarding to the artifact singletons, and install_providers
 * registers them as services. install binds the save group, the reset of saved data and the steps
 * run on entering the game.
 */
#include "contents/artifact/artifact_installer.h"

#include <memory>
#include <optional>

#include "conf.h"
#include "contents/artifact/api/artifact_battle_buffs.h"
#include "contents/artifact/api/artifact_grants.h"
#include "contents/artifact/logic/artifact_manager.h"
#include "contents/artifact/logic/data/artifact_data.h"
#include "contents/artifact/logic/data/local_data.h"
#include "contents/artifact/logic/data/save_data.h"
#include "contents/artifact/logic/info/artifact_info_manager.h"
#include "logic/game/boot_loader.h"
#include "logic/save_data/info/save_obj_info_manager.h"
#include "logic/services/artifact_service.h"
#include "logic/services/registry.h"
#include "logic/services/start_up.h"

namespace vesk::contents::artifact {

namespace {

// The owned artifacts and their table rows' looks.
struct artifacts final : ::vesk::logic::services::artifact_service {
  bool is_artifact_owned(int in_index) override {
    return logic::info::artifact_info_manager::getInstance().get_item(in_index) != nullptr;
  }
  // Needs only a table row, so it also describes artifacts the player does not own; an unknown
  // index gives nullopt.
  std::optional<artifact_look> get_artifact_look(int in_index) override {
    const auto row = logic::artifact_manager::getInstance().get_data(in_index);
    if (!row) return std::nullopt;
    return artifact_look{row->star(), row->cost_type(), row->icon_file_path(), row->name()};
  }
};

// Artifacts handed out by other shops, which take their own payment.
struct grants final : api::artifact_grants {
  // Both halves matter: an index without a table row and one already owned are refused alike.
  bool can_grant(int32_t in_index) override {
    return logic::artifact_manager::getInstance().get_data(in_index) != nullptr &&
           logic::info::artifact_info_manager::getInstance().get_item(in_index) == nullptr;
  }
  // The check runs first and short-circuits, so a refused index never reaches add_item. No price
  // is taken here; the calling shop must charge for it.
  bool grant(int32_t in_index) override {
    return can_grant(in_index) && logic::info::artifact_info_manager::getInstance().add_item(in_index, true, true);
  }
};

// The opponent's artifact buffs for a PvP battle.
struct battle_buffs final : api::artifact_battle_buffs {
  bool refresh_global_buff_enemy() override {
    return logic::artifact_manager::getInstance().refresh_global_buff_enemy();
  }
};

}  // namespace

void artifact_installer::install() {
  ::vesk::logic::save_data::info::save_obj_info_manager::getInstance().bind("artifact",
                                                                            logic::data::save_data::getInstance());
  ::vesk::logic::game::boot_loader::getInstance().join_saved_data_reset(
      "artifact", [] { logic::info::artifact_info_manager::getInstance().reset(); });
  // The owned artifacts' abilities, then their part of the global buffs.
  auto& boot = ::vesk::logic::game::boot_loader::getInstance();
  // The order inside this step counts: refresh_global_buff adds up the ability list held by each
  // owned item, so those lists are refreshed first. Its false result is ignored because it also
  // means simply that nothing is owned.
  boot.join_enter_game_step(9, "artifact", [] {
    (void)logic::info::artifact_info_manager::getInstance().refresh_stat(false);
    (void)logic::artifact_manager::getInstance().refresh_global_buff(false);
  });
  // Balancing-test builds: every table artifact, saved and buffed once.
  boot.join_enter_game_step(
      22, "artifact",
      [] {
        // The step is joined in every build and decides at run time, so outside balancing tests it
        // does nothing.
        if (!::vesk::conf::is_balancing_test()) return;
        auto& owned = logic::info::artifact_info_manager::getInstance();
        (void)owned.save();
        // Each artifact is added with both flags off; the save and the buff rebuild follow once
        // after the loop instead of once for each table row.
        for (int32_t index : logic::data::local_data::getInstance().index_vec())
          (void)owned.add_item(index, false, false);
        (void)owned.save();
        (void)logic::artifact_manager::getInstance().refresh_global_buff(false);
      },
      1);
}

void artifact_installer::install_providers() {
  ::vesk::logic::services::registry::install<::vesk::logic::services::artifact_service>(std::make_shared<artifacts>());
  ::vesk::logic::services::registry::install<api::artifact_grants>(std::make_shared<grants>());
  ::vesk::logic::services::registry::install<api::artifact_battle_buffs>(std::make_shared<battle_buffs>());
}

// Two separate start-up entries: one offers the services, the other joins the save and boot hooks.
VESK_START_UP(providers, artifact, &artifact_installer::install_providers)
VESK_START_UP(features, artifact, &artifact_installer::install)

}  // namespace vesk::contents::artifact
