#pragma once
// One star-ability line of the pet card: the stars the ability needs and its text written
// for the pet's skill, bright when the pet has reached those stars and dim otherwise.
// Made once by its ability_group and reused for every pet.
#include <cstdint>
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class text_field;
}
namespace vesk::logic::ability {
class ability_stat_data;
}

namespace vesk::contents::pet::contents::card::obj::ability {

class ability_item : public platform::display_object_container {
 public:
  static constexpr double STAR_WIDTH = 44;
  static constexpr uint32_t COLOR_REACHED = 0xFFE2A8;
  static constexpr uint32_t COLOR_UNREACHED = 0x7A7A7A;

  static std::shared_ptr<ability_item> create(double in_text_width, double in_text_size);
  // False (line left as it was) without an ability or for an ability without text.
  bool set_info(const ::vesk::logic::ability::ability_stat_data* in_data, int32_t in_need_star, bool in_is_reached,
                int32_t in_skill_index);
  void reset();
  void show() { set_visible(true); }
  void hide() { set_visible(false); }
  double text_height() const;
  bool is_reached() const { return is_reached_; }
  int32_t need_star() const { return need_star_; }
  const std::shared_ptr<platform::text_field>& txt_desc() const { return txt_desc_; }
  void dispose() override;

 protected:
  ability_item() = default;

 private:
  void build(double in_text_width, double in_text_size);
  std::shared_ptr<platform::text_field> txt_star_;
  std::shared_ptr<platform::text_field> txt_desc_;
  int32_t need_star_ = -1;
  bool is_reached_ = false;
};

}  // namespace vesk::contents::pet::contents::card::obj::ability
