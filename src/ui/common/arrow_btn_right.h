#pragma once
// The right page arrow, labelled with the page it leads to.
#include "ui/common/arrow_btn_abstract.h"

namespace vesk::ui::common {

class arrow_btn_right : public arrow_btn_abstract {
 public:
  static std::shared_ptr<arrow_btn_right> create(const std::shared_ptr<platform::texture>& in_texture);

 protected:
  arrow_btn_right() = default;
  void init_text() override;
};

}  // namespace vesk::ui::common
