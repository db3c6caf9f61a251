#pragma once
// The result area of the bulk sale popup: its title and "<gold> GOLD" of the last sale
// (empty until then). Owned by the popup.
#include <memory>
#include <optional>

#include "logic/services/blacksmith_service.h"
#include "platform/display/display_object_container.h"

namespace vesk::platform {
class text_field;
}

namespace vesk::contents::equipment::ui::select_sell::result {

class result : public platform::display_object_container {
 public:
  using result_data = vesk::logic::services::blacksmith_service::sell_result_data;
  // False (text unchanged) without a result.
  bool set_info(const std::optional<result_data>& in_data);
  const std::shared_ptr<platform::text_field>& txt_value() const { return txt_value_; }
  void dispose() override;

 protected:
  explicit result(double in_width);

 private:
  std::shared_ptr<platform::text_field> txt_title_;
  std::shared_ptr<platform::text_field> txt_value_;
};

}  // namespace vesk::contents::equipment::ui::select_sell::result
