#pragma once
// The left page arrow, labelled with the page it leads to.
#include "ui/common/arrow_btn_abstract.h"

namespace vesk::ui::common {

class arrow_btn_left : public arrow_btn_abstract {
 public:
  static std::shared_ptr<arrow_btn_left> create(const std::shared_ptr<platform::texture>& in_texture);

 protected:
  arrow_btn_left() = default;
  void init_text() override;
};

}  // namespace vesk::ui::common
