#pragma once
// The drawn items of a ten-card pick: ten lines stacked top to bottom, line i naming the
// base of the i-th record in its grade colour. Owned by the multi-pick result popup.
#include <memory>
#include <vector>

#include "platform/display/display_object_container.h"

namespace vesk::platform {
class text_field;
}
namespace vesk::contents::equipment::logic::data {
class equipment_data;
}

namespace vesk::contents::equipment::ui::pick_multi_result::result {

// One line: white and empty until a record colours and names it.
class result_item : public platform::display_object_container {
 public:
  static constexpr double WIDTH = 300;
  static constexpr double HEIGHT = 28;
  static std::shared_ptr<result_item> create();
  // False (the line unchanged) for no record or a record without a base record.
  bool set_info(const logic::data::equipment_data* in_record);
  void reset();
  const std::shared_ptr<platform::text_field>& txt() const { return txt_; }
  void dispose() override;

 protected:
  result_item() = default;

 private:
  std::shared_ptr<platform::text_field> txt_;
};

class result_group : public platform::display_object_container {
 public:
  static constexpr std::size_t LINE_COUNT = 10;
  static std::shared_ptr<result_group> create();
  // False for a missing list (nothing changes) or an empty one (every line blank).
  bool set_info(const std::vector<std::shared_ptr<logic::data::equipment_data>>* in_records);
  const std::vector<std::shared_ptr<result_item>>& items() const { return items_; }
  void dispose() override;

 protected:
  result_group() = default;

 private:
  std::vector<std::shared_ptr<result_item>> items_;
};

}  // namespace vesk::contents::equipment::ui::pick_multi_result::result
