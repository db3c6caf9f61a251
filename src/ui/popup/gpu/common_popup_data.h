#pragma once
// The show argument of the generic message box (kind 2): title, text and one or two buttons.
#include <string>
#include <vector>

#include "ui/popup/gpu/common_popup_btn_data.h"
#include "ui/popup/gpu/common_popup_desc_data.h"

namespace vesk::ui::popup::gpu {

struct common_popup_data {
  std::string str_title;
  common_popup_desc_data desc_data;
  std::vector<common_popup_btn_data> btn_data_vec;

  // Null past the end.
  const common_popup_btn_data* get_btn_data(std::size_t in_index) const {
    return in_index < btn_data_vec.size() ? &btn_data_vec[in_index] : nullptr;
  }
};

}  // namespace vesk::ui::popup::gpu
