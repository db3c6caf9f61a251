#pragma once
// One frame clip of the "effect" atlas on each target, a child of the target unit, the
// k-th made k frames after the cast and played once; when the last live clip has
// ended the skill lands on the whole list and the object completes. Kinds choose the
// frames, scale, tint, rate and height.
#include <memory>
#include <string>
#include <vector>

#include "obj/skill_obj/skill_obj_abstract.h"

namespace vesk::platform {
class movie_clip;
class texture;
}  // namespace vesk::platform

namespace vesk::obj::skill_obj::item::type_each_sprite {

class skill_obj_each_sprite_data;

class skill_obj_each_sprite : public skill_obj_abstract {
 public:
  using item_ptr = std::shared_ptr<skill_obj_each_sprite_data>;
  using frames = std::vector<std::shared_ptr<platform::texture>>;

  skill_obj_each_sprite(row_ptr in_data, skill_obj_ptr in_obj_data, double in_scale_x = 1, double in_scale_y = 1,
                        unsigned in_tint_color = 0xFFFFFF, double in_tint_value = 0, double in_fps = 24);
  void dispose() override;
  const std::vector<item_ptr>& item_vec() const { return item_vec_; }

 protected:
  // Fetches the kind's frames and starts the items.
  void init_with_prefix(const std::string& in_prefix);
  virtual void init_item(const frames& in_frames);
  item_ptr init_item_internal(const std::shared_ptr<unit::unit>& in_target, const frames& in_frames);
  // Relative to the target's feet: centred horizontally, at calc_pos_y vertically.
  virtual std::pair<double, double> find_item_pos(const platform::movie_clip& in_mc, const unit::unit& in_target);
  double calc_pos_x(const platform::movie_clip& in_mc) const;
  double calc_pos_y(const unit::unit& in_target, double in_offset) const;
  void onComplete(const platform::movie_clip* in_mc);
  bool check_complete();
  bool remove_item(const item_ptr& in_item);
  item_ptr get_item_using_mc(const platform::movie_clip* in_mc) const;

  std::vector<item_ptr> item_vec_;
  double scale_x_, scale_y_;
  unsigned tint_color_;
  double tint_value_;
  double fps_;
};

}  // namespace vesk::obj::skill_obj::item::type_each_sprite
