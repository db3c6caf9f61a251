#pragma once
// A buff mark: a skeletal animation over a unit that plays "ready" once, then repeats
// "normal", and fades out on request; the end of the fade (or a fade that cannot
// start) sends "event_dispose". Hidden instead of drawn while game effects are off.
#include <cstdint>
#include <memory>
#include <string>

#include "ui/gpu/decoration.h"

namespace vesk::obj::buff::ui::item {

class buff_abstract : public vesk::ui::gpu::decoration {
 public:
  static constexpr const char* EVENT_DISPOSE = "event_dispose";

  static std::shared_ptr<buff_abstract> create(int32_t in_type, const std::string& in_path,
                                               const std::string& in_armature_name);

  // Plays "ready" (the name given is not used) and shows the mark.
  bool show(const std::string& in_name = "", bool in_force = false) override;
  bool hide_ani();
  bool clear(bool in_remove_from_cache = true) override;
  int32_t type() const { return type_; }

 protected:
  buff_abstract(int32_t in_type, const std::string& in_path, const std::string& in_armature_name);
  void onLoadedAramture() override;
  void onCompleteAni(const std::string& in_name) override;
  static bool use_game_effect();

  int32_t type_;
};

}  // namespace vesk::obj::buff::ui::item
