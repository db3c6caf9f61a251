#pragma once
// Popup kind 75: the unowned item card browsing a given list of equipment indexes in
// their order (indexes without a record are skipped); a missing or empty list closes it
// at once.
#include <any>
#include <cstdint>
#include <vector>

#include "contents/equipment/ui/brief/equipment_brief_with_arrow.h"

namespace vesk::contents::equipment::ui::brief {

class equipment_brief_using_vec : public equipment_brief_with_arrow {
 public:
  equipment_brief_using_vec(int in_type, bool in_is_auto_remove);

  // The argument: std::vector<int32_t> of equipment indexes, or a json array of them.
  void dispose() override;

 protected:
  void store_arg(const std::any& in_arg) override;
  bool prepare_show() override;

 private:
  std::vector<int32_t> indexes_;
};

}  // namespace vesk::contents::equipment::ui::brief
