#pragma once
// The bolteron record: the soul stones banked by cleared levels (the reserve), the return
// count and whether today's return is still open. Every cleared level adds to the
// reserve; the daily return pays the reserve into the soul-stone inventory (doubled for
// a price), closes the return and sends the climb back to level 1. Dispatches
// "refresh_soul_stone" after every addition to the reserve.
#include <cstdint>
#include <nlohmann/json.hpp>

#include "platform/core/event_dispatcher.h"

namespace vesk::contents::dungeon::logic {

class dungeon_bolteron_info_manager : public platform::event_dispatcher {
 public:
  static constexpr const char* EVENT_REFRESH_SOUL_STONE = "refresh_soul_stone";
  static constexpr const char* KEY_REBIRTH_COUNT = "r_c";
  static constexpr const char* KEY_ENABLE_RETURN = "e_r";
  static constexpr const char* KEY_RESERVED_SOUL_STONE = "r_ss";
  // The shop goods of the doubled return.
  static constexpr int32_t GOODS_RETURN_X2 = 52;

  static dungeon_bolteron_info_manager& getInstance();

  // Banks soul stones (saved, then "refresh_soul_stone"); false below 1.
  bool add_reserved_soul_stone(int32_t in_value);
  // The return; false, with nothing changed, when closed, the reserve is empty or the
  // doubled price is refused. The payment, the reserve, the soul stones and the dungeon
  // record are stored in one storage transaction, so a crash never loses the reserve.
  bool do_return(bool in_is_x2);
  // Rebuilds an empty reserve from the levels the current climb has cleared; false when
  // the reserve holds soul stones or the climb has no level.
  bool check_exception_reserved_soul_stone();
  bool reset();

  bool is_enable_return() const;
  // Whether the records hold the day's return open (is_enable_return without the test switch).
  bool return_open() const { return enable_return_; }
  void set_is_enable_return(bool in_enable);
  int32_t return_count() const { return return_count_; }
  int32_t reserved_soul_stone() const { return reserved_soul_stone_; }
  int32_t take_soul_stone() const { return take_soul_stone_; }
  void reset_take_soul_stone() { take_soul_stone_ = 0; }

  nlohmann::json save_info() const;
  bool load_info(const nlohmann::json* in_data);

  // Back to the defaults without saving (tests).
  void clear();

 private:
  dungeon_bolteron_info_manager() = default;
  bool save();

  int32_t return_count_ = 0;
  bool enable_return_ = true;
  int32_t reserved_soul_stone_ = 0;
  int32_t take_soul_stone_ = 0;
};

}  // namespace vesk::contents::dungeon::logic
