#pragma once
// One ability line of the deck brief: a star, the total stars the ability needs and the
// ability's description, green once the deck's pets reach the threshold, grey before.
#include <cstdint>
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class text_field;
}  // namespace vesk::platform
namespace vesk::contents::pet_deck::logic::data {
class pet_deck_ability_data;
}

namespace vesk::contents::pet_deck::ui::pet_deck_brief::obj {

class ability_item : public platform::display_object_container {
 public:
  static constexpr double WIDTH = 440;
  static constexpr double STAR_SIZE = 24;
  static constexpr const char* COLOR_ENABLED = "33FF00";
  static constexpr const char* COLOR_DISABLED = "777777";

  static std::shared_ptr<ability_item> create();

  bool set_info(int32_t in_total_star, const logic::data::pet_deck_ability_data* in_data);
  const std::shared_ptr<platform::text_field>& txt_star() const { return txt_star_; }
  const std::shared_ptr<platform::text_field>& txt_ability() const { return txt_ability_; }
  void dispose() override;

 protected:
  ability_item() = default;

 private:
  void build();

  std::shared_ptr<platform::image> img_star_;
  std::shared_ptr<platform::text_field> txt_star_;
  std::shared_ptr<platform::text_field> txt_ability_;
};

}  // namespace vesk::contents::pet_deck::ui::pet_deck_brief::obj
