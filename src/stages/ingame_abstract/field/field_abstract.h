#pragma once
// A ground strip: like the background strip, but it wraps in both directions (the
// camera re-centres either way), its pictures keep the normal blend mode and, when
// asked, stand on the bottom edge of the logical screen.
#include <memory>
#include <string>
#include <vector>

#include "stages/ingame_abstract/bg/bg_abstract.h"

namespace vesk::stages::ingame_abstract::field {

class field_abstract : public bg::bg_abstract {
 public:
  static std::shared_ptr<field_abstract> create(int in_type, bool in_need_set_pos_y) {
    return platform::make_node<field_abstract>(in_type, in_need_set_pos_y);
  }
  ~field_abstract() override;

  std::string get_img_filename(int in_type) const override;
  std::vector<std::string> get_img_name_vec(int in_type) const override;
  bool move(double in_distance) override;
  void dispose() override;

  bool need_set_pos_y() const { return need_set_pos_y_; }

 protected:
  field_abstract(int in_type, bool in_need_set_pos_y);
  std::string atlas_folder() const override { return "bg/field/"; }
  void set_img_blend(platform::image& /*in_img*/) const override {}
  void place_img_y(platform::image& in_img) const override;
  void placeholder_size(int& out_width, int& out_height) const override;

 private:
  bool need_set_pos_y_ = false;
};

}  // namespace vesk::stages::ingame_abstract::field
