#pragma once
// The bulk sale popup (kind 37): the ticked types and grades sold for gold; the gold
// earned shows under the selector.
#include "contents/equipment/ui/select_disassemble/equipment_select_abstract.h"

namespace vesk::contents::equipment::ui::select_sell {

namespace result {
class result;
}

class equipment_select_sell : public select_disassemble::equipment_select_abstract {
 public:
  equipment_select_sell(int in_type, bool in_is_auto_remove);
  const std::shared_ptr<result::result>& result_area() const { return result_area_; }
  void dispose() override;

 protected:
  texts_data twin_texts() const override;
  std::shared_ptr<platform::display_object> make_result(double in_width) override;
  void act(const std::vector<int32_t>& in_indexes) override;

 private:
  std::shared_ptr<result::result> result_area_;
};

}  // namespace vesk::contents::equipment::ui::select_sell
