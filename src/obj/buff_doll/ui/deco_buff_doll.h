#pragma once
// The animated figure of the field buff doll: always plays "normal" when shown, plays
// "disappear" when touched and sends "event_hide" when that has ended.
#include <memory>
#include <string>

#include "ui/gpu/decoration.h"

namespace vesk::obj::buff_doll::ui {

class deco_buff_doll : public vesk::ui::gpu::decoration {
 public:
  static constexpr const char* ANI_NAME_NORMAL = "normal";
  static constexpr const char* ANI_NAME_DISAPPEAR = "disappear";
  static constexpr const char* EVENT_HIDE = "event_hide";

  static std::shared_ptr<deco_buff_doll> create();

  bool show(const std::string& in_name = "", bool in_force = false) override;
  bool hide() override;
  void touch();

 protected:
  deco_buff_doll();
  void onCompleteAni(const std::string& in_name) override;
};

}  // namespace vesk::obj::buff_doll::ui
