#pragma once
// One row of the arena ranking: the crown of the first three, the rank, the player's name
// (with "(나)" for the player) and the score in its format. Also the player's own record
// under the list. Names are markup text, written already safe by the lists. Owned by the
// ranking list's row or the ranking tab.
#include <memory>
#include <string>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class image;
class text_field;
class texture_atlas;
}  // namespace vesk::platform
namespace vesk::contents::pvp::logic::data {
struct pvp_ranking_data;
}

namespace vesk::contents::pvp::ui::pvp_select::pvp_normal::obj {

class contents_rank : public platform::display_object_container {
 public:
  static constexpr double WIDTH = 422;
  static constexpr double HEIGHT = 60;
  static std::shared_ptr<contents_rank> create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                               const std::string& in_str_score);
  bool set_info(const logic::data::pvp_ranking_data* in_data, const std::shared_ptr<platform::texture_atlas>& in_atlas);
  bool set_my_info();
  bool refresh_name(const std::string& in_uid, const std::string& in_name);
  void reset();
  const std::shared_ptr<platform::text_field>& txt_ranking() const { return txt_ranking_; }
  const std::shared_ptr<platform::text_field>& txt_score() const { return txt_score_; }
  const std::shared_ptr<platform::text_field>& txt_name() const { return txt_name_; }
  // The crown picture shown, "" for none.
  const std::string& crown() const { return crown_; }
  void dispose() override;

 private:
  void set_crown(int in_rank, const std::shared_ptr<platform::texture_atlas>& in_atlas);
  std::string score_text(double in_score) const;
  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::image> img_line1_;
  std::shared_ptr<platform::image> img_line2_;
  std::shared_ptr<platform::image> img_crown_;
  std::shared_ptr<platform::text_field> txt_ranking_;
  std::shared_ptr<platform::text_field> txt_score_;
  std::shared_ptr<platform::text_field> txt_name_;
  std::string str_score_;
  std::string crown_;
};

}  // namespace vesk::contents::pvp::ui::pvp_select::pvp_normal::obj
