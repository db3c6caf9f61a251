#pragma once
// A skeletal animation of the effect folder, played once from its start each time it
// is shown, mirrored when asked for the facing its info is not drawn for. It shows
// itself once its file has loaded, after the stored delay.
#include <cstdint>
#include <memory>

#include "obj/effect/ui/effect_abstract.h"

namespace vesk::ui::gpu {
class decoration;
}
namespace vesk::obj::effect::logic::info::db {
class effect_base_info_db;
class effect_info_db;
}  // namespace vesk::obj::effect::logic::info::db

namespace vesk::obj::effect::ui::skeleton_effect {

class skeleton_effect : public effect_abstract {
 public:
  static constexpr const char* FOLDER = "skeleton/effect/";

  static std::shared_ptr<skeleton_effect> create(int32_t in_type,
                                                 const logic::info::db::effect_base_info_db& in_base_info);
  bool set_info(const platform::display_object_container* in_parent, const logic::info::db::effect_info_db* in_info,
                int32_t in_dir);
  void show(double in_delay) override;
  void hide() override;
  void dispose() override;
  int32_t type() const { return type_; }
  void set_type(int32_t in_type) { type_ = in_type; }
  const std::shared_ptr<vesk::ui::gpu::decoration>& deco() const { return deco_; }

 protected:
  skeleton_effect(int32_t in_type, const logic::info::db::effect_base_info_db& in_base_info);

 private:
  void build(const logic::info::db::effect_base_info_db& in_base_info);
  void play();

  std::shared_ptr<vesk::ui::gpu::decoration> deco_;
  int32_t type_;
  double delay_ = 0;
  std::string first_ani_;
};

}  // namespace vesk::obj::effect::ui::skeleton_effect
