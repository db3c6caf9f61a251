#pragma once
// The monster card's side panel: the level and all thirteen stats of the monster at that
// level (DPS, stats 0 to 10, the normal attack type), with its own close button. Made at
// the first press of the card's stat button; owned by the monster card popup's group.
#include <memory>
#include <vector>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class button;
class image;
class text_field;
class texture_atlas;
}  // namespace vesk::platform
namespace vesk::obj::monster::logic::data {
class monster_data;
}

namespace vesk::contents::monster::ui::monster_brief {

class stat_item;

class stat : public platform::display_object_container {
 public:
  static constexpr double WIDTH = 400;
  static constexpr double HEIGHT = 560;
  static constexpr int ROW_IDS[] = {9998, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 9997};
  static std::shared_ptr<stat> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  // False without data, below level 1 or without a base stat (the rows keep their values).
  bool set_info(const obj::monster::logic::data::monster_data* in_data, int in_lv);
  // Visible or not; both send "refresh_pos" so the popup lays itself out again.
  void show();
  void hide();
  const std::shared_ptr<platform::text_field>& txt_level() const { return txt_level_; }
  const std::vector<std::shared_ptr<stat_item>>& rows() const { return rows_; }
  const std::shared_ptr<platform::button>& btn_close() const { return btn_close_; }
  void dispose() override;

 protected:
  stat() = default;

 private:
  void build(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::image> img_line_top_;
  std::shared_ptr<platform::image> img_line_btm_;
  std::shared_ptr<platform::text_field> txt_level_;
  std::vector<std::shared_ptr<stat_item>> rows_;
  std::shared_ptr<platform::button> btn_close_;
};

}  // namespace vesk::contents::monster::ui::monster_brief
