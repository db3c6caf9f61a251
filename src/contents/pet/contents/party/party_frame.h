#pragma once
// The frame the two party panels share (the normal parties' and a dungeon's): the card
// background, the title and description band, the line over the slots, the stat totals
// with their caption and the deck ability block. The panel adds its own parts between.
#include <memory>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class text_field;
class texture_atlas;
}  // namespace vesk::platform

namespace vesk::contents::pet::contents::party {

namespace stat {
class stat_group;
}
namespace deck_ability {
class deck_ability_group;
}

class party_frame : public platform::display_object_container {
 public:
  static constexpr double WIDTH = 520;
  static constexpr double HEIGHT = 640;

  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }
  const std::shared_ptr<platform::text_field>& txt_desc() const { return txt_desc_; }
  const std::shared_ptr<stat::stat_group>& stat_group() const { return stat_group_; }

 protected:
  party_frame() = default;
  // The line over the slots stands at in_line_y; the description is in_desc_height tall.
  void build_frame(const std::shared_ptr<platform::texture_atlas>& in_atlas, double in_line_y, double in_desc_height);
  void clear_frame();

  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::image> img_overlay_;
  std::shared_ptr<platform::image> img_name_bg_;
  std::shared_ptr<platform::image> img_team_line_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<platform::text_field> txt_stat_;
  std::shared_ptr<stat::stat_group> stat_group_;
  std::shared_ptr<deck_ability::deck_ability_group> deck_ability_;
};

}  // namespace vesk::contents::pet::contents::party
