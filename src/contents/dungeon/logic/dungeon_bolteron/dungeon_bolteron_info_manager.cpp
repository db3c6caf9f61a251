/*
 * Keeps the bolteron reserve from the first banked level to the daily return that pays it out.
 * Cleared levels add to the reserve, do_return moves it into the soul-stone wallet and restarts
 * the climb, and a login check rebuilds a reserve found empty. The fields live in one singleton,
 * and the methods that change the saved ones store them through the save group, except clear and
 * load_info.
 */
#include "contents/dungeon/logic/dungeon_bolteron/dungeon_bolteron_info_manager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "common_lib/save_data/record_reader.h"
#include "common_lib/save_data/save_group_impl.h"
#include "common_lib/save_data/save_transaction.h"
#include "common_lib/stage/stage_enum.h"
#include "conf.h"
#include "contents/dungeon/logic/data/save_data_dungeon_bolteron.h"
#include "contents/dungeon/logic/dungeon_bolteron/dungeon_bolteron_manager.h"
#include "contents/dungeon/logic/dungeon_info_manager.h"
#include "contents/soul_stone/api/soul_stone_wallet.h"
#include "logic/save_data/save_data_manager.h"
#include "logic/services/shop_service.h"
#include "logic/user/user_data.h"
#include "platform/core/reset_registry.h"

namespace vesk::contents::dungeon::logic {

namespace {
// The owned soul stones of the inventory.
constexpr int BOLTERON_SOUL_STONE_OWNED = 0;
constexpr const char* BOLTERON_REASON_RETURN_X2 = "return_x2";
}  // namespace

dungeon_bolteron_info_manager& dungeon_bolteron_info_manager::getInstance() {
  static dungeon_bolteron_info_manager instance;
  // The static initialiser joins the reset registry once, on the first call, so later calls do not
  // add another clear.
  static const bool joined = vesk::platform::reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

void dungeon_bolteron_info_manager::clear() {
  return_count_ = 0;
  enable_return_ = true;
  reserved_soul_stone_ = 0;
  take_soul_stone_ = 0;
}

bool dungeon_bolteron_info_manager::save() { return data::save_data_dungeon_bolteron::getInstance().save(); }

bool dungeon_bolteron_info_manager::add_reserved_soul_stone(int32_t in_value) {
  if (in_value < 1) return false;
  // Added in 64 bits, since 2147483640 + 10 would overflow an int32_t; the total is then held at
  // 2147483647.
  const int64_t total = static_cast<int64_t>(reserved_soul_stone_) + in_value;
  reserved_soul_stone_ = static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max()));
  (void)save();
  dispatch_event_with(EVENT_REFRESH_SOUL_STONE);
  return true;
}

bool dungeon_bolteron_info_manager::do_return(bool in_is_x2) {
  if (!is_enable_return() || reserved_soul_stone_ < 1) return false;
  int32_t amount = reserved_soul_stone_;
  {
    // The price, the closed return with its emptied reserve, the soul stones and the
    // restarted climb reach the store together or not at all: the reserve is never
    // stored as spent while the soul stones it paid are not.
    common_lib::save_data::save_transaction transaction;
    // The price comes before any field changes because a refusal leaves from here: both early
    // returns find the reserve and the open return as they were.
    if (in_is_x2) {
      const auto price = vesk::logic::services::shop().calc_product_cost_info(GOODS_RETURN_X2);
      if (!price) return false;
      if (!vesk::logic::user::user_data::getInstance().sub_cost(price->first, price->second, BOLTERON_REASON_RETURN_X2,
                                                                false))
        return false;
      // A reserve of 520 pays 1040. The doubling is done in 64 bits and capped for the same reason
      // as the sum in add_reserved_soul_stone.
      amount = static_cast<int32_t>(
          std::min<int64_t>(static_cast<int64_t>(amount) * 2, std::numeric_limits<int32_t>::max()));
    }
    ++return_count_;
    enable_return_ = false;
    reserved_soul_stone_ = 0;
    (void)save();
    (void)vesk::contents::soul_stone::api::wallet().add(BOLTERON_SOUL_STONE_OWNED, amount, true);
    (void)dungeon_info_manager::getInstance().rebirth_dungeon(common_lib::stage::stage_enum::ID_DUNGEON_BOLTERON,
                                                              false);
    (void)transaction.commit();
  }
  (void)vesk::logic::save_data::save_data_manager::getInstance().sync(-1, true);
  // Noted only after the return went through, and not part of save_info, so it is gone after a
  // restart.
  take_soul_stone_ = amount;
  return true;
}

bool dungeon_bolteron_info_manager::check_exception_reserved_soul_stone() {
  if (reserved_soul_stone_ > 0) return false;
  const int32_t level =
      dungeon_info_manager::getInstance().get_current_stage(common_lib::stage::stage_enum::ID_DUNGEON_BOLTERON);
  if (level < 1) return false;
  // A climb standing at level 6 has cleared levels 1 to 5, which bank 1 + 1 + 1 + 1 + 3 = 7. At
  // level 1 the sum is 0, so a return that has restarted the climb is not paid again. This is why
  // do_return must store the emptied reserve and the restarted climb together.
  reserved_soul_stone_ = dungeon_bolteron_manager::get_reward_sum_below(level);
  (void)save();
  return true;
}

bool dungeon_bolteron_info_manager::reset() {
  clear();
  (void)save();
  return true;
}

// Test mode opens the return whatever the record says; code that needs the stored flag reads
// return_open.
bool dungeon_bolteron_info_manager::is_enable_return() const { return enable_return_ || vesk::conf::is_test(); }

void dungeon_bolteron_info_manager::set_is_enable_return(bool in_enable) {
  enable_return_ = in_enable;
  (void)save();
}

nlohmann::json dungeon_bolteron_info_manager::save_info() const {
  return nlohmann::json{{KEY_REBIRTH_COUNT, return_count_},
                        {KEY_ENABLE_RETURN, enable_return_},
                        {KEY_RESERVED_SOUL_STONE, reserved_soul_stone_}};
}

bool dungeon_bolteron_info_manager::load_info(const nlohmann::json* in_data) {
  if (!in_data || in_data->is_null()) return false;
  // A field of the wrong kind keeps the record aside rather than saving 0 over it.
  // The reserve is held to what one climb banks and the count to the common cap of counts.
  using reader_t = common_lib::save_data::record_reader;
  reader_t r(in_data);
  const int32_t return_count = r.get_int(KEY_REBIRTH_COUNT, 0, 0, reader_t::LEVEL_CAP);
  const bool enable_return = r.get_bool(KEY_ENABLE_RETURN, true);
  const int32_t reserved_soul_stone = r.get_int(KEY_RESERVED_SOUL_STONE, 0, 0, dungeon_bolteron_manager::RESERVE_MAX);
  if (!r.ok()) return false;
  // Assigned only after all three reads passed, so a refused record leaves the current values
  // whole.
  return_count_ = return_count;
  enable_return_ = enable_return;
  reserved_soul_stone_ = reserved_soul_stone;
  return true;
}

}  // namespace vesk::contents::dungeon::logic

// The save group of the bolteron record is made here.
template vesk::contents::dungeon::logic::data::save_data_dungeon_bolteron&
vesk::contents::dungeon::logic::data::save_data_dungeon_bolteron::getInstance();
