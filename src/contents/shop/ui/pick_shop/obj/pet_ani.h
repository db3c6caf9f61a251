#pragma once
// The candidate display of a pet pick window: at most one pet display unit, made anew
// when another pet is shown. Owned by its window.
#include <cstdint>
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::contents::shop::ui::pick_shop::obj {

class pet_ani : public platform::display_object_container {
 public:
  static std::shared_ptr<pet_ani> create();
  // True at once for the pet already shown; false without a record for the pet.
  bool set_info(int32_t in_pet_index);
  void show() { set_visible(true); }
  void hide() { set_visible(false); }
  int32_t pet_index() const { return pet_index_; }
  void dispose() override;

 protected:
  pet_ani() = default;

 private:
  std::shared_ptr<platform::display_object> unit_;
  int32_t pet_index_ = -1;
};

}  // namespace vesk::contents::shop::ui::pick_shop::obj
