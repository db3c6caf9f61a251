#pragma once
// The multi-pick result popup (kind 103): the ten records a ten-card pick drew, highest
// grade first, and, while ten or more cards of the type remain, a pick-again button that
// opens the confirm popup (kind 104). Shown with {equipment_card_type, result_vec} (the
// drawn equipment indexes in drawing order); a missing list closes it at once.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "contents/equipment/ui/screen_popup.h"

namespace vesk::contents::equipment::logic::data {
class equipment_data;
}

namespace vesk::contents::equipment::ui::pick_multi_result {

namespace result {
class result_group;
}
namespace obj {
class btn_pick_multi;
}

class equipment_pick_multi_result : public screen_popup {
 public:
  static constexpr double WIDTH = 560;
  static constexpr double HEIGHT = 600;
  static constexpr double WINDOW_SCALE = 0.5;
  // The name it joins its pick-again button by, which the button's tap runs.
  static constexpr const char* PICK_AGAIN_JOIN = "pick_again";
  using record_vec = std::vector<std::shared_ptr<logic::data::equipment_data>>;

  equipment_pick_multi_result(int in_type, bool in_is_auto_remove);
  bool show(const std::any& in_arg = {}) override;
  void dispose() override;

  // Highest grade first; a missing entry after every record.
  static void sort_result(record_vec& io_records);

  int32_t card_type() const { return card_type_; }
  const record_vec& records() const { return records_; }
  const std::shared_ptr<result::result_group>& rows() const { return rows_; }
  const std::shared_ptr<obj::btn_pick_multi>& btn_pick() const { return btn_pick_; }
  const std::shared_ptr<platform::button>& btn_confirm() const { return btn_confirm_; }
  const std::shared_ptr<platform::text_field>& txt_desc() const { return txt_desc_; }
  void confirm();
  void pick_again();

 protected:
  void init_contents() override;

 private:
  bool build();

  int32_t card_type_ = -1;
  bool has_list_ = false;
  record_vec records_;
  std::shared_ptr<platform::text_field> txt_desc_;
  std::shared_ptr<platform::display_object> window_;
  std::shared_ptr<result::result_group> rows_;
  std::shared_ptr<platform::button> btn_confirm_;
  std::shared_ptr<obj::btn_pick_multi> btn_pick_;
  platform::listener_handle pick_listener_;
};

}  // namespace vesk::contents::equipment::ui::pick_multi_result
