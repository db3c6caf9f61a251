#pragma once
// The pet draws as the pick shop's pet pages make and show them: the pickable pets and
// their models, the tickets and paid-draw counters, the draws, and the sender that tells
// the pages to rebuild. Provided by the pets package (installed from its installer); the
// null stand-in has nothing to draw.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common_lib/popup/popup_call.h"
#include "logic/services/service_slot.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::platform {
class display_object;
}  // namespace vesk::platform

namespace vesk::logic::services {

class pet_pick_service {
 public:
  virtual ~pet_pick_service() = default;

  // The pickable pets of exactly that star, in pet table order (a fresh list).
  virtual std::vector<int32_t> get_pick_enable_index_vec(int32_t in_star) = 0;
  // The star of a pet's record; -1 without one.
  virtual int32_t get_star(int32_t in_pet_index) = 0;
  // A display unit of the pet's default record (level 1, star 1, player side, for the
  // screens); none without a record.
  virtual std::shared_ptr<platform::display_object> make_display_pet(int32_t in_pet_index) = 0;
  // Tickets held of a pick type, and the paid draws counted towards the next ticket of a
  // paid pick type (-1 for a pick type without a counter).
  virtual int32_t get_free_count(int32_t in_pick_type) = 0;
  virtual int32_t get_fix_free_count(int32_t in_pick_type) = 0;
  // The draws of pet_manager; true when a pet was given.
  virtual bool pick_normal() = 0;
  virtual bool pick_premium() = 0;
  virtual bool pick_all() = 0;
  virtual bool pick_normal_free() = 0;
  virtual bool pick_premium_free() = 0;
  virtual bool pick_choice(int32_t in_pet_index, int32_t in_pick_type) = 0;
  // The pick type the pet choice popup was last opened for (-1 before).
  virtual int32_t temp_pick_type() = 0;
  virtual std::string str_pick_type(int32_t in_pick_type) = 0;
  // The pet card brief at a pet with a show type (which pets it leafs through).
  virtual bool show_card_brief(int32_t in_pet_index, int32_t in_show_type) = 0;
  // The popup show_card_brief shows and its argument, answered instead of shown (for a
  // window's join); none where it shows nothing.
  virtual std::optional<common_lib::popup::popup_call> card_brief_call(int32_t in_pet_index, int32_t in_show_type) = 0;
  // pet_manager as the sender of "refresh" (after every draw and change of a pet); the
  // null stand-in's sender stays silent.
  virtual platform::event_dispatcher& events() = 0;
};

// The registry's answer while no provider is installed: it answers as an absent
// provider would and holds no data of the provider's own.
class null_pet_pick_service : public pet_pick_service {
 public:
  std::vector<int32_t> get_pick_enable_index_vec(int32_t) override { return {}; }
  int32_t get_star(int32_t) override { return -1; }
  std::shared_ptr<platform::display_object> make_display_pet(int32_t) override { return nullptr; }
  int32_t get_free_count(int32_t) override { return 0; }
  int32_t get_fix_free_count(int32_t) override { return -1; }
  bool pick_normal() override { return false; }
  bool pick_premium() override { return false; }
  bool pick_all() override { return false; }
  bool pick_normal_free() override { return false; }
  bool pick_premium_free() override { return false; }
  bool pick_choice(int32_t, int32_t) override { return false; }
  int32_t temp_pick_type() override { return -1; }
  std::string str_pick_type(int32_t) override { return {}; }
  bool show_card_brief(int32_t, int32_t) override { return false; }
  std::optional<common_lib::popup::popup_call> card_brief_call(int32_t, int32_t) override { return std::nullopt; }
  platform::event_dispatcher& events() override { return events_; }

 private:
  platform::event_dispatcher events_;
};

VESK_SERVICE_SLOT(pet_pick_service, pet_picks, "obj/pet/pet_installer.h")

}  // namespace vesk::logic::services
