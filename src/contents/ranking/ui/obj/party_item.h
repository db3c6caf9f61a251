#pragma once
// One slot of a board row's party: the slot frame and, for a pet the row may show, a
// coloured mark with the pet's number; a party hidden by its owner shows "?". Owned by
// its party strip.
#include <cstdint>
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class text_field;
class texture;
}  // namespace vesk::platform

namespace vesk::contents::ranking::ui::obj {

class party_item : public platform::display_object_container {
 public:
  static constexpr double SIZE = 40;

  static std::shared_ptr<party_item> create(const std::shared_ptr<platform::texture>& in_slot);
  // Empties the slot.
  bool reset();
  // Shows the pet (-1: an empty slot); a hidden deck shows only that something is there.
  bool set_info(int32_t in_pet_index, bool in_is_deck_visible);
  // The pets have no pictures of their own here: nothing to load again.
  bool reset_loading() { return true; }
  int32_t pet_index() const { return pet_index_; }
  bool is_deck_visible() const { return is_deck_visible_; }
  const std::shared_ptr<platform::text_field>& txt_pet() const { return txt_pet_; }
  void dispose() override;

 protected:
  party_item() = default;

 private:
  void init(const std::shared_ptr<platform::texture>& in_slot);
  std::shared_ptr<platform::image> img_slot_;
  std::shared_ptr<platform::image> img_pet_;
  std::shared_ptr<platform::text_field> txt_pet_;
  int32_t pet_index_ = -1;
  bool is_deck_visible_ = true;
};

}  // namespace vesk::contents::ranking::ui::obj
