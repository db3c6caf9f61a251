#pragma once
// The front of the animal feature: animal records, purchases for soul stones, level-ups
// paid in pieces, piece prices and payments of the piece shop, and the rebuild of the
// animal global buffs. Sends "select" (an animal was bought) and "level_up" with the
// animal index. Process-wide.
#include <functional>
#include <memory>

#include "logic/services/service_slot.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::obj::unit::stat {
class unit_stat;
}

namespace vesk::obj::animal::logic {
namespace data {
class animal_data;
class animal_make_data;
}  // namespace data
namespace info {
class animal_shop_info;
}
}  // namespace vesk::obj::animal::logic

namespace vesk::obj::animal::logic::util {

class util_buff;

// The heroine's stat a fighting animal copies, from the share the animal feature joins from
// the start-up list's wiring phase (registry::join); null_hero_stat_reader, while none
// joined, answers none.
class hero_stat_reader {
 public:
  virtual ~hero_stat_reader() = default;
  // Null without the heroine's record.
  virtual const unit::stat::unit_stat* hero_stat() = 0;
};

class null_hero_stat_reader : public hero_stat_reader {
 public:
  const unit::stat::unit_stat* hero_stat() override { return nullptr; }
};

class animal_manager : public platform::event_dispatcher {
 public:
  static constexpr const char* EVENT_SELECT = "select";
  static constexpr const char* EVENT_LEVEL_UP = "level_up";
  static constexpr int SOUL_STONE_TYPE = 0;
  static constexpr const char* PIECE_REASON = "buy animal piece";

  static animal_manager& getInstance();
  ~animal_manager() override;

  // The heroine's stat a fighting animal copies (null without the heroine's record), from
  // the hero_stat_reader share.
  static const unit::stat::unit_stat* hero_stat();

  std::shared_ptr<data::animal_data> get_data(int in_index) const;
  // Null for a negative index; id -1, team 1 and level 0 (screen previews).
  std::unique_ptr<data::animal_make_data> make_default_make_data(int in_index) const;
  bool buy(int in_index);
  bool dispatch_select(int in_index);
  bool level_up(int in_index);
  int get_level_up_cost(int in_index, int in_lv) const;
  static int get_level_up_cost_using_data(const data::animal_data* in_data, int in_lv);
  int make_piece_cost(int in_index, int in_pay_type) const;
  // Takes an offer's price in its currency; false for a missing offer or a refused payment.
  bool sub_cost(const info::animal_shop_info* in_offer) const;
  bool refresh_global_buff(bool in_need_dispatch) const;
  bool refresh_global_buff_enemy() const;

 private:
  animal_manager();
  void show_piece_short(int in_index) const;

  std::unique_ptr<util_buff> util_buff_;
};

}  // namespace vesk::obj::animal::logic::util

VESK_WIRING_SLOT(vesk::obj::animal::logic::util, hero_stat_reader, joined_hero_stat_reader,
                 "contents/animal/animal_home_installer.cpp")
