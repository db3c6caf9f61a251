#pragma once
// Puts every save group, and the singletons the real groups load into, back to nothing
// loaded, so each fuzz input starts from the same state; and picks the group an input
// names.
#include <cstdint>

#include "common_lib/save_data/save_data_abstract.h"
#include "fuzz_support.h"
#include "logic/ad/ad_cooltime_info_manager.h"
#include "logic/game/save_data.h"
#include "logic/save_data/info/save_obj_info_manager.h"
#include "logic/user/user_data.h"
#include "support/test_save_group.h"

namespace vesk::fuzz {

inline void reset_save_state() {
  logic::user::user_data::getInstance().clear();
  logic::game::save_data::getInstance().clear();
  logic::ad::ad_cooltime_info_manager::getInstance().clear();
  for (const auto& item : logic::save_data::info::save_obj_info_manager::getInstance().items()) {
    if (!item.instance()) continue;
    item.instance()->clear_unreadable();
    if (auto* own = dynamic_cast<test::test_save_group*>(item.instance())) own->clear();
  }
}

// The save group an input's first byte names by its upper seven bits, in registry order
// (null for an entry without a group).
inline common_lib::save_data::save_data_abstract* group_of(uint8_t in_byte) {
  const auto& items = logic::save_data::info::save_obj_info_manager::getInstance().items();
  if (items.empty()) fail("no save groups registered");
  return items[(in_byte >> 1) % items.size()].instance();
}

}  // namespace vesk::fuzz
