#pragma once
// The result popup's score line: the player's rank, name and new score with its change
// (cyan for a gain, red otherwise), between two dividers on a row background.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class text_field;
class texture_atlas;
}  // namespace vesk::platform

namespace vesk::contents::pvp::ui::pvp_result::obj {

class pvp_result_rank : public platform::display_object_container {
 public:
  static constexpr double WIDTH = 560;
  static constexpr double HEIGHT = 60;
  static std::shared_ptr<pvp_result_rank> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);

  bool set_info(const std::string& in_name, int32_t in_rank, int32_t in_score, int32_t in_score_diff);
  // The score text with its coloured change in markup: "1,021점<font color='#00FFFF'>(+21)</font>".
  static std::string score_text(int32_t in_score, int32_t in_score_diff);
  const std::shared_ptr<platform::text_field>& txt_rank() const { return txt_rank_; }
  const std::shared_ptr<platform::text_field>& txt_score() const { return txt_score_; }
  const std::shared_ptr<platform::text_field>& txt_name() const { return txt_name_; }
  void dispose() override;

  explicit pvp_result_rank(const std::shared_ptr<platform::texture_atlas>& in_atlas);

 private:
  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::image> img_line1_;
  std::shared_ptr<platform::image> img_line2_;
  std::shared_ptr<platform::text_field> txt_rank_;
  std::shared_ptr<platform::text_field> txt_score_;
  std::shared_ptr<platform::text_field> txt_name_;
};

}  // namespace vesk::contents::pvp::ui::pvp_result::obj
