/*
 * Shows a star rating by swapping textures on a fixed row of images. Creation places every image
 * with the empty texture, and set_count() later changes textures only, so the images never move or
 * get rebuilt. Both textures are held by the group because each recount needs them again.
 */
#include "contents/pet/contents/card/obj/star_group_include_empty.h"

#include "platform/display/image.h"
#include "platform/display/texture_atlas.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::contents::card::obj {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

std::shared_ptr<star_group_include_empty> star_group_include_empty::create(
    const std::shared_ptr<platform::texture_atlas>& in_atlas, const std::string& in_star,
    const std::string& in_star_empty, double in_interval) {
  auto group = platform::make_node<star_group_include_empty>();
  if (!in_atlas) return group;
  group->tex_star_ = in_atlas->get_texture(in_star);
  group->tex_empty_ = in_atlas->get_texture(in_star_empty);
  if (!group->tex_star_ || !group->tex_empty_) return group;
  for (int i = 0; i < STAR_COUNT; ++i) {
    // At the default interval of 45 the stars stand at x = 0, 45, 90, 135 and 180.
    group->stars_.push_back(kit::init_img_using_texture(group.get(), group->tex_empty_, i * in_interval, 0));
    texts::fit_placeholder(group->stars_.back().get(), in_atlas, in_interval - 6, in_interval - 6);
  }
  return group;
}

// The count is kept as given, not capped: 7 fills all five images while count() still returns 7.
bool star_group_include_empty::set_count(int in_star) {
  if (in_star < 1) return false;
  count_ = in_star;
  for (std::size_t i = 0; i < stars_.size(); ++i)
    stars_[i]->set_texture(static_cast<int>(i) < in_star ? tex_star_ : tex_empty_);
  return true;
}

bool star_group_include_empty::is_filled(std::size_t in_index) const {
  // Compares texture pointers, so it reports what is displayed rather than what count_ says; an
  // index past the row is false.
  return in_index < stars_.size() && stars_[in_index]->get_texture() == tex_star_;
}

void star_group_include_empty::dispose() {
  if (is_disposed()) return;
  for (auto& star : stars_) star = kit::clear_img(star, false);
  stars_.clear();
  tex_star_.reset();
  tex_empty_.reset();
  display_object_container::dispose();
}

}  // namespace vesk::contents::pet::contents::card::obj
