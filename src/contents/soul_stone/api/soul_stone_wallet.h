#pragma once
// The soul stones the player holds, as other features pay with them, grant them and show
// them. Provided by the soul stone feature's installer; the null stand-in holds none and
// takes none.
#include <memory>
#include <utility>

#include "common_lib/event/hub_event.h"
#include "logic/services/service_slot.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::platform {
class texture;
}

namespace vesk::contents::soul_stone::api {

class soul_stone_wallet {
 public:
  virtual ~soul_stone_wallet() = default;
  // Credits soul stones of a type (type 1 is banked by the bolteron records), saving when
  // asked; false for a count below 1.
  virtual bool add(int in_type, int in_count, bool in_need_save) = 0;
  // Takes soul stones of a type; false for a count below 1 or more than held. Saves on
  // success.
  virtual bool sub(int in_type, int in_count) = 0;
  // Soul stones held of a type (0 for none).
  virtual int count(int in_type) = 0;
  // Where flying soul stone drops head (x, y); (0, 0) until a HUD stores its counter's place.
  virtual std::pair<double, double> ui_pos() = 0;
  // Stores where the HUD's soul stone counter stands.
  virtual void set_ui_pos(double in_x, double in_y) = 0;
  // The soul stone's icon; null while it is not loaded.
  virtual std::shared_ptr<platform::texture> texture() = 0;
  // The wallet's sender: REFRESH after every change of a count.
  virtual platform::event_dispatcher& events() = 0;
};

class null_soul_stone_wallet : public soul_stone_wallet {
 public:
  bool add(int, int, bool) override { return false; }
  bool sub(int, int) override { return false; }
  int count(int) override { return 0; }
  std::pair<double, double> ui_pos() override { return {0, 0}; }
  void set_ui_pos(double, double) override {}
  std::shared_ptr<platform::texture> texture() override { return nullptr; }
  // An event source that never sends anything.
  platform::event_dispatcher& events() override { return silent_; }

 private:
  platform::event_dispatcher silent_;
};

// Payload of REFRESH: the type whose count changed.
struct refresh_event {
  int type = 0;
  bool operator==(const refresh_event&) const = default;
};

// Sent by the wallet after every change of a count.
inline constexpr ::vesk::common_lib::event::hub_event<refresh_event> REFRESH{"event_refresh"};

}  // namespace vesk::contents::soul_stone::api

VESK_FEATURE_SLOT(vesk::contents::soul_stone::api, soul_stone_wallet, wallet,
                  "contents/soul_stone/soul_stone_installer.h")
