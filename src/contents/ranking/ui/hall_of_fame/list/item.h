/*
 * Declares a list row of fixed size that keeps its own copy of the entry beside the widgets
 * showing it. Data arrives as std::any through set_info() and reaches the texts through refresh().
 * The widget getters give null until init() has run.
 */
#pragma once
// One hall-of-fame entry: title, feat and the credited player's name, with a view button
// that stays disabled. Made by the hall-of-fame list.
#include <memory>

#include "contents/ranking/logic/hall_of_fame/hall_of_fame_data.h"
#include "ui/gpu/list/list_item.h"

namespace vesk::platform {
class image;
class text_field;
}  // namespace vesk::platform
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::contents::ranking::ui::hall_of_fame::list {

class item : public ::vesk::ui::gpu::list::sized_list_item<1126, 58> {
 public:
  using sized_list_item::sized_list_item;
  // Takes a hall_of_fame_data.
  bool set_info(const std::any& in_data) override;
  // False when nothing was written: no entry, no texts yet, or a strong auto move.
  bool refresh() override;
  bool clear() override;

  // Points into this row, so it must not outlive the row, and the next set_info() changes what it
  // points to.
  const logic::hall_of_fame::hall_of_fame_data* data() const { return has_data_ ? &data_ : nullptr; }
  const std::shared_ptr<platform::text_field>& txt_title() const { return txt_title_; }
  const std::shared_ptr<platform::text_field>& txt_desc() const { return txt_desc_; }
  const std::shared_ptr<platform::text_field>& txt_user_name() const { return txt_user_name_; }
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_detail() const { return btn_detail_; }

 protected:
  void init() override;

 private:
  logic::hall_of_fame::hall_of_fame_data data_;
  bool has_data_ = false;
  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::image> img_line_1_;
  std::shared_ptr<platform::image> img_line_2_;
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<platform::text_field> txt_user_name_;
  // Stays null when the atlas is null, is a placeholder or has no btn_detail.
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_detail_;
};

}  // namespace vesk::contents::ranking::ui::hall_of_fame::list
