#pragma once
// The heroine's costumes as the rewards, the PvP shop and the equipment pictures need
// them. Provided by the styling package (contents/styling); the null stand-in owns no
// costume and knows no record.
#include <cstdint>
#include <string>

#include "logic/services/service_slot.h"

namespace vesk::logic::services {

class styling_service {
 public:
  virtual ~styling_service() = default;

  // styling_info_manager.add_item: false when owned already or negative.
  virtual bool add_item(int32_t in_styling_index, bool in_need_save) = 0;
  // styling_info_manager.get_item: the costume is owned.
  virtual bool has_item(int32_t in_styling_index) = 0;
  // The dress index of a costume record; -1 when the record or its dress is missing.
  virtual int32_t get_dress_index(int32_t in_styling_index) = 0;
  // The costume's name; "" without a record.
  virtual std::string get_name(int32_t in_styling_index) = 0;
};

// The registry's answer while no provider is installed: it answers as an absent
// provider would and holds no data of the provider's own.
class null_styling_service : public styling_service {
 public:
  bool add_item(int32_t, bool) override { return false; }
  bool has_item(int32_t) override { return false; }
  int32_t get_dress_index(int32_t) override { return -1; }
  std::string get_name(int32_t) override { return {}; }
};

VESK_SERVICE_SLOT(styling_service, styling, "contents/styling/styling_installer.h")

}  // namespace vesk::logic::services
