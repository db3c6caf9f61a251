#pragma once
// The star abilities of a pet on its card: up to four lines (the base ability needing
// one star, then the grade 3, 4 and 5 abilities needing that many stars), each marked as
// reached or not by the pet's stars, and, for a pet with special abilities, a note and a
// button that opens them. Built once by the pet card or the brief card and refilled.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common_lib/popup/popup_enums.h"
#include "platform/display/display_object_container.h"
#include "ui/popup/gpu/popup.h"

namespace vesk::platform {
class image;
class text_field;
class texture_atlas;
}  // namespace vesk::platform
namespace vesk::ui::util::gpu {
class text_button;
}
namespace vesk::obj::pet::logic::data {
class pet_data;
}

namespace vesk::contents::pet::contents::card::obj::ability {

class ability_item;

class ability_group : public platform::display_object_container {
 public:
  static constexpr int LINE_COUNT = 4;
  static constexpr double TITLE_HEIGHT = 30;
  // The window the special-ability button opens: the pet's special abilities.
  static constexpr unsigned SPECIAL_OPENS = common_lib::popup::popup_enums::POPUP_PET_SPECIAL_ABILITY;
  // The name the card's window joins the special ability button by.
  static constexpr const char* SPECIAL_JOIN = "special_ability";
  // The special ability button's join, as every window placing the group joins it (the pet
  // card and the brief card windows): the special abilities of the pet the group in_find
  // answers shows, given its index; nothing before the group shows a pet.
  static ::vesk::ui::popup::gpu::popup::opener special_join(std::function<const ability_group*()> in_find);

  static std::shared_ptr<ability_group> create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                               const std::string& in_icon_name, const std::string& in_btn_name,
                                               double in_text_width, double in_text_size);
  // False (widget unchanged) without a pet record.
  bool set_info(int32_t in_star, const ::vesk::obj::pet::logic::data::pet_data* in_data);
  // Fills the lines; false without base stats (every line then stays hidden).
  bool refresh_items(int32_t in_star, const ::vesk::obj::pet::logic::data::pet_data* in_data);
  // Opens the pet's special abilities (nothing before a pet was set).
  void on_special_ability();

  int32_t pet_index() const { return pet_index_; }
  const std::vector<std::shared_ptr<ability_item>>& items() const { return items_; }
  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }
  const std::shared_ptr<platform::text_field>& txt_special() const { return txt_special_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_special() const { return btn_special_; }
  // Bottom of the last shown line (the title row when none shows).
  double text_height() const;
  void dispose() override;

 protected:
  ability_group() = default;

 private:
  void build(const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::string& in_icon_name,
             const std::string& in_btn_name, double in_text_width, double in_text_size);
  void reset();

  int32_t pet_index_ = -1;
  std::shared_ptr<platform::image> img_icon_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_special_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_special_;
  std::vector<std::shared_ptr<ability_item>> items_;
};

}  // namespace vesk::contents::pet::contents::card::obj::ability
