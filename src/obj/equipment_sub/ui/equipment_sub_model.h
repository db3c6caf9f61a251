#pragma once
// The skeletal model of a weapon companion: idle "normal", attack "skill" and
// after-attack "point". It sends "skill" when the attack ends and "skill_end" when the
// after-attack ends; any other end returns it to "normal". An attack asked for before
// the file has loaded is held and played once it has.
#include <memory>
#include <string>

#include "ui/gpu/decoration.h"

namespace vesk::obj::equipment_sub::ui {

class equipment_sub_model : public vesk::ui::gpu::decoration {
 public:
  static constexpr const char* EVENT_SKILL = "skill";
  static constexpr const char* EVENT_SKILL_END = "skill_end";
  static constexpr const char* ANI_NORMAL = "normal";
  static constexpr const char* ANI_SKILL = "skill";
  static constexpr const char* ANI_POINT = "point";

  // The file is "skeleton/equipment_sub/" + name, armature name; it starts loading 1 ms later.
  static std::shared_ptr<equipment_sub_model> create(const std::string& in_filename);
  bool show(const std::string& in_name = "", bool in_force = false) override;
  bool ani_normal();
  bool ani_skill();

 protected:
  explicit equipment_sub_model(const std::string& in_filename);
  void onLoadedAramture() override;
  void onCompleteAni(const std::string& in_name) override;
};

}  // namespace vesk::obj::equipment_sub::ui
