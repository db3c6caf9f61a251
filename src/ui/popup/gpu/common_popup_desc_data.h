#pragma once
// The text of the generic message box.
#include <string>

namespace vesk::ui::popup::gpu {

struct common_popup_desc_data {
  std::string desc;
};

}  // namespace vesk::ui::popup::gpu
