#pragma once
// One skeletal animation on each target, a child of the target unit so that it moves
// with it: the k-th target's picture is made k frames after the cast. The first
// picture to reach its hit point asks for the whole-list effect; the object completes
// when the last existing picture's hit animation has ended. The base of the
// per-target special kinds, which replace the steps in between.
#include <memory>
#include <string>
#include <vector>

#include "obj/skill_obj/skill_obj_abstract.h"

namespace vesk::ui::gpu {
class decoration;
}

namespace vesk::obj::skill_obj::item::type_each {

class skill_obj_each_data;

class skill_obj_each : public skill_obj_abstract {
 public:
  using item_ptr = std::shared_ptr<skill_obj_each_data>;
  static constexpr int SOUND_PINK_FLARE = 19;
  static constexpr double SOUND_LEVEL = 4;

  skill_obj_each(row_ptr in_data, skill_obj_ptr in_obj_data);
  void init() override;
  void dispose() override;
  const std::vector<item_ptr>& item_vec() const { return item_vec_; }

 protected:
  // Schedules the items: the k-th present target k frames later.
  virtual void init_item();
  virtual void onCompleteAni(const std::string& in_name, ui::gpu::decoration* in_deco);
  virtual bool check_complete();
  // Makes the picture on that target now; none when the object is disposed or the target gone.
  item_ptr init_item_internal(const std::shared_ptr<unit::unit>& in_target);
  item_ptr get_item_using_deco(const ui::gpu::decoration* in_deco) const;
  bool remove_item(const item_ptr& in_item);
  // The y of a picture on the target by the row's position.
  double pos_y(const unit::unit& in_target) const;

  std::vector<item_ptr> item_vec_;
  bool has_items_ = false;

 private:
  void on_loaded(ui::gpu::decoration* in_deco);
};

}  // namespace vesk::obj::skill_obj::item::type_each
