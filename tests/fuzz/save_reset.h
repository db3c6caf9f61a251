#pragma once
// Puts every save group, and the singletons the real groups load into, back to nothing
// loaded, so each fuzz input starts from the same state.
#include "logic/ad/ad_cooltime_info_manager.h"
#include "logic/game/save_data.h"
#include "logic/save_data/info/save_obj_info_manager.h"
#include "logic/save_data/raw_save_data.h"
#include "logic/user/user_data.h"

namespace vesk::fuzz {

inline void reset_save_state() {
  logic::user::user_data::getInstance().clear();
  logic::game::save_data::getInstance().clear();
  logic::ad::ad_cooltime_info_manager::getInstance().clear();
  for (const auto& item : logic::save_data::info::save_obj_info_manager::getInstance().items()) {
    if (!item.instance()) continue;
    item.instance()->clear_unreadable();
    if (auto* raw = dynamic_cast<logic::save_data::raw_save_data*>(item.instance())) raw->clear();
  }
}

}  // namespace vesk::fuzz
