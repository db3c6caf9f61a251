/*
 * Builds the pet decoration of a draw: one pet animation and, when both star textures are given, a
 * row of five star images. set_info turns a star range into a list of pet indexes and starts the
 * inherited idle cycle. refresh then loads the pet at the current list position, sets its stars
 * and shows it, while change_step1 hides it again.
 */
#include "contents/shop/ui/pick_shop/pet/list/contents/window/window.h"

#include "contents/shop/ui/pick_shop/obj/pet_ani.h"
#include "logic/services/pet_pick_service.h"
#include "platform/display/image.h"

namespace vesk::contents::shop::ui::pick_shop::pet::list::contents::window {

namespace {
constexpr float PET_X = 180;
constexpr float PET_Y = 200;
constexpr float STAR_X = 100;
constexpr float STAR_Y = 226;
constexpr double STAR_SIZE = 28;
constexpr int MAX_STAR = 5;
}  // namespace

std::shared_ptr<window> window::create(std::shared_ptr<platform::texture> in_star,
                                       std::shared_ptr<platform::texture> in_star_empty) {
  auto out = platform::make_node<window>();
  out->init_common("skeleton/pick_shop/pick_pet", "pick_pet", 180, 230);
  out->pet_ani_ = obj::pet_ani::create();
  out->pet_ani_->set_position(PET_X, PET_Y);
  out->pet_ani_->set_alpha(0);
  out->add_child(out->pet_ani_);
  // The row is made whole or not at all, so an empty stars_ later tells set_stars that there is
  // nothing to update.
  if (in_star && in_star_empty) {
    out->tex_star_ = std::move(in_star);
    out->tex_star_empty_ = std::move(in_star_empty);
    for (int i = 0; i < MAX_STAR; ++i) {
      auto star = platform::image::create(out->tex_star_empty_);
      // With a step of 32 the five stars start at x 100, 132, 164, 196 and 228; at a width of 28
      // this leaves 4 between neighbours.
      star->set_position(static_cast<float>(STAR_X + STAR_STEP * i), STAR_Y);
      star->set_touchable(false);
      star->set_width(STAR_SIZE);
      star->set_height(STAR_SIZE);
      out->add_child(star);
      out->stars_.push_back(star);
    }
  }
  return out;
}

platform::display_object* window::candidate() const { return pet_ani_.get(); }

bool window::set_info(int32_t in_lowest, int32_t in_highest) {
  if (!pet_ani_ || !deco_ || did_set_info_) return false;
  if (in_highest < in_lowest || in_lowest < 1) return false;
  obj_index_vec_.clear();
  // A range of 3 to 5 appends the pets of star 5, then 4, then 3.
  for (int32_t star = in_highest; star >= in_lowest; --star)
    append_shuffled(vesk::logic::services::pet_picks().get_pick_enable_index_vec(star));
  start_idle();
  return true;
}

void window::set_stars(int32_t in_count) {
  if (stars_.empty()) return;
  star_count_ = in_count;
  // A count of 3 fills images 0 to 2 and empties 3 and 4.
  for (int i = 0; i < static_cast<int>(stars_.size()); ++i)
    stars_[static_cast<size_t>(i)]->set_texture(i < in_count ? tex_star_ : tex_star_empty_);
}

bool window::refresh() {
  const int32_t index = get_obj_index(current_list_index_);
  if (index < 0 || !pet_ani_) return false;
  const int32_t star = vesk::logic::services::pet_picks().get_star(index);
  // A pet without record stops the cycle there.
  if (star < 0) return false;
  set_stars(star);
  if (!pet_ani_->set_info(index)) return false;
  return show_candidate();
}

bool window::change_step1() { return hide_candidate(); }

void window::dispose() {
  if (is_disposed()) return;
  window_abstract::dispose();
  for (auto& s : stars_) platform::dispose(s);
  stars_.clear();
  pet_ani_ = platform::dispose(pet_ani_);
}

}  // namespace vesk::contents::shop::ui::pick_shop::pet::list::contents::window
