#pragma once
// A row of the fight records: attack or defence, the opponent's name and the score the server recorded for the player's
// side. Owned by the record list.
#include <any>
#include <memory>

#include "contents/pvp/ui/pvp_select/pvp_normal/obj/paged_list.h"

namespace vesk::platform {
class image;
class text_field;
}  // namespace vesk::platform
namespace vesk::contents::pvp::logic::data {
struct pvp_record_data;
}

namespace vesk::contents::pvp::ui::pvp_select::pvp_normal::record::list {

class item : public obj::paged_row {
 public:
  static constexpr double WIDTH = 422;
  static constexpr double HEIGHT = 60;
  using paged_row::paged_row;
  bool set_info(const std::any& in_data) override;
  bool refresh() override;
  bool refresh_name() override;
  bool clear() override;
  double width() const override { return WIDTH; }
  double height() const override { return HEIGHT; }
  const std::shared_ptr<logic::data::pvp_record_data>& data() const { return data_; }
  const std::shared_ptr<platform::text_field>& txt_kind() const { return txt_kind_; }
  const std::shared_ptr<platform::text_field>& txt_name() const { return txt_name_; }
  const std::shared_ptr<platform::text_field>& txt_score() const { return txt_score_; }

 protected:
  void init() override;

 private:
  std::shared_ptr<logic::data::pvp_record_data> data_;
  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::text_field> txt_kind_;
  std::shared_ptr<platform::text_field> txt_name_;
  std::shared_ptr<platform::text_field> txt_score_;
};

}  // namespace vesk::contents::pvp::ui::pvp_select::pvp_normal::record::list
