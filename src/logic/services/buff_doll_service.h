#pragma once
// Buff dolls granted by adverts. Provided by the buff doll feature.
// The null stand-in answers as if the provider had nothing to do.
#include <cstdint>

#include "logic/services/service_slot.h"

namespace vesk::logic::services {

class buff_doll_service {
 public:
  virtual ~buff_doll_service() = default;

  // A new doll of a type (0 gold, 1 knight); false when none can be made.
  virtual bool add_item(int32_t in_type) = 0;
  // Whether the player owns a doll of the type.
  virtual bool has_item(int32_t in_type) = 0;
  // The buff-doll clock: start_timer runs it only while a doll is owned; sub_remain_time
  // takes the seconds it counted since the last call off the dolls and stops it when
  // none remains.
  virtual bool start_timer() = 0;
  virtual bool stop_timer() = 0;
  virtual bool sub_remain_time() = 0;
  // buff_doll_manager.buy_period: a bought period of in_seconds for the dolls; false
  // when refused.
  virtual bool buy_period(int32_t in_seconds) = 0;
  // A refunded period: takes in_seconds off the dolls a period grants (the period
  // marker, gold and knight; an advert magic doll keeps its time); dolls whose time runs
  // out go. False when none is owned.
  virtual bool sub_remain_time_all(int32_t in_seconds) = 0;
};

// The registry's answer while no provider is installed: it answers as an absent
// provider would and holds no data of the provider's own.
class null_buff_doll_service : public buff_doll_service {
 public:
  bool add_item(int32_t) override { return false; }
  bool has_item(int32_t) override { return false; }
  bool start_timer() override { return false; }
  bool stop_timer() override { return false; }
  bool sub_remain_time() override { return false; }
  bool buy_period(int32_t) override { return false; }
  bool sub_remain_time_all(int32_t) override { return false; }
};

VESK_SERVICE_SLOT(buff_doll_service, buff_dolls, "contents/buff_doll/buff_doll_installer.h")

}  // namespace vesk::logic::services
