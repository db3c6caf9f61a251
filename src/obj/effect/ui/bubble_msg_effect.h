#pragma once
// The speech bubble over a unit's head: one skeletal animation "normal", played on
// show (held until its file is in) and hiding the bubble when it ends. Every type looks
// the same. Stands outside the effect pools; its unit owns it.
#include <cstdint>
#include <memory>

#include "obj/unit/deco/deco_parts.h"

namespace vesk::ui::gpu {
class decoration;
}

namespace vesk::obj::effect::ui {

class bubble_msg_effect : public ::vesk::obj::unit::deco::speech_bubble {
 public:
  static constexpr double WIDTH = 79;
  static constexpr double HEIGHT = 93;
  static constexpr int32_t TYPE_ALL = 0;
  static constexpr int32_t TYPE_QUESTION = 1;
  static constexpr int32_t TYPE_SURPRISE = 2;
  static constexpr const char* ANI_NORMAL = "normal";

  static std::shared_ptr<bubble_msg_effect> create();
  // False, showing nothing, without the decoration.
  bool show(int32_t in_type) override;
  bool hide() override;
  void dispose() override;
  int32_t type() const { return type_; }
  const std::shared_ptr<vesk::ui::gpu::decoration>& deco() const { return deco_; }

 protected:
  bubble_msg_effect();

 private:
  void init();

  std::shared_ptr<vesk::ui::gpu::decoration> deco_;
  int32_t type_ = 0;
};

}  // namespace vesk::obj::effect::ui
