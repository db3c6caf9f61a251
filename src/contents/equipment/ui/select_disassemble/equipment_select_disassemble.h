#pragma once
// The bulk disassembly popup (kind 36): the ticked types and grades broken down into
// ingredients; the counts obtained show under the selector.
#include "contents/equipment/ui/select_disassemble/equipment_select_abstract.h"

namespace vesk::contents::equipment::ui::select_disassemble {

namespace result {
class result;
}

class equipment_select_disassemble : public equipment_select_abstract {
 public:
  equipment_select_disassemble(int in_type, bool in_is_auto_remove);
  const std::shared_ptr<result::result>& result_area() const { return result_area_; }
  void dispose() override;

 protected:
  texts_data twin_texts() const override;
  std::shared_ptr<platform::display_object> make_result(double in_width) override;
  void act(const std::vector<int32_t>& in_indexes) override;

 private:
  std::shared_ptr<result::result> result_area_;
};

}  // namespace vesk::contents::equipment::ui::select_disassemble
