#pragma once
// The result area of the bulk disassembly popup: its title and the row of the counts
// the last action produced (empty until then). Owned by the popup.
#include <memory>
#include <optional>

#include "logic/services/blacksmith_service.h"
#include "platform/display/display_object_container.h"

namespace vesk::platform {
class text_field;
}

namespace vesk::contents::equipment::ui::select_disassemble::result {

namespace ingredient {
class ingredient_group;
}

class result : public platform::display_object_container {
 public:
  using result_data = vesk::logic::services::blacksmith_service::disassemble_result_data;
  // Replaces the shown counts; false (row emptied) without counts.
  bool set_info(const std::optional<result_data>& in_data);
  const std::shared_ptr<ingredient::ingredient_group>& row() const { return row_; }
  void dispose() override;

 protected:
  explicit result(double in_width);

 private:
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<ingredient::ingredient_group> row_;
};

}  // namespace vesk::contents::equipment::ui::select_disassemble::result
