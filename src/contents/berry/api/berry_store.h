#pragma once
// The berries the infinity tower drops, as rewards store them and the tower's pages show
// and eat them. Provided by the berry feature's installer; the null stand-in stores none.
#include <vector>

#include "common_lib/event/hub_event.h"
#include "logic/services/service_slot.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::contents::berry::api {

// One stored berry: its inventory index (what the berry window is opened with), its
// stat type (0 to 4) and the ratio it adds.
struct berry_entry {
  int index = -1;
  int type = -1;
  double value = 0;
  bool operator==(const berry_entry&) const = default;
};

class berry_store {
 public:
  virtual ~berry_store() = default;
  // Stores a berry of a type and ratio; false for a negative type or a ratio of 0 or less.
  virtual bool add(int in_type, double in_value) = 0;
  // The stored berries, in store order.
  virtual std::vector<berry_entry> entries() = 0;
  // Applies every stored berry to the heroine, takes the eaten ones out of the store,
  // saves, sends REFRESH and shows the result; false with none eaten.
  virtual bool take_all() = 0;
  // The store's sender: REFRESH after every change of the store.
  virtual platform::event_dispatcher& events() = 0;
};

class null_berry_store : public berry_store {
 public:
  bool add(int, double) override { return false; }
  std::vector<berry_entry> entries() override { return {}; }
  bool take_all() override { return false; }
  // An event source that never sends anything.
  platform::event_dispatcher& events() override { return silent_; }

 private:
  platform::event_dispatcher silent_;
};

// Sent by the store after every change.
inline constexpr ::vesk::common_lib::event::hub_event<void> REFRESH{"event_refresh"};

}  // namespace vesk::contents::berry::api

VESK_FEATURE_SLOT(vesk::contents::berry::api, berry_store, store, "contents/berry/berry_installer.h")
