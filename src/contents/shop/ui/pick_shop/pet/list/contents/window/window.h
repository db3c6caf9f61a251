#pragma once
// The pet pick window: the pick decoration cycling through the drawable pets of a star
// range, highest star first (each star shuffled), with the pet's star row.
#include <cstdint>
#include <memory>
#include <vector>

#include "contents/shop/ui/pick_shop/obj/window_abstract.h"

namespace vesk::platform {
class image;
class texture;
}  // namespace vesk::platform
namespace vesk::contents::shop::ui::pick_shop::obj {
class pet_ani;
}

namespace vesk::contents::shop::ui::pick_shop::pet::list::contents::window {

class window : public obj::window_abstract {
 public:
  static constexpr double STAR_STEP = 32;

  // The star row is made only when both textures are given.
  static std::shared_ptr<window> create(std::shared_ptr<platform::texture> in_star,
                                        std::shared_ptr<platform::texture> in_star_empty);
  // Accepted once per window; refused for in_highest below in_lowest or in_lowest below 1.
  bool set_info(int32_t in_lowest, int32_t in_highest);
  platform::display_object* candidate() const override;
  const std::shared_ptr<obj::pet_ani>& pet_ani() const { return pet_ani_; }
  // Stars filled in the row (0 without a row).
  int32_t star_count() const { return star_count_; }
  void dispose() override;

 protected:
  window() = default;
  bool change_step1() override;
  bool refresh() override;

 private:
  void set_stars(int32_t in_count);

  std::shared_ptr<obj::pet_ani> pet_ani_;
  std::shared_ptr<platform::texture> tex_star_;
  std::shared_ptr<platform::texture> tex_star_empty_;
  std::vector<std::shared_ptr<platform::image>> stars_;
  int32_t star_count_ = 0;
};

}  // namespace vesk::contents::shop::ui::pick_shop::pet::list::contents::window
