#pragma once
// A picture that flies from the shooter to where the target stood at launch; it hurts
// and completes on arrival. Without art it flies a labelled placeholder box.
#include <memory>

#include "obj/bullet/ui/item/bullet_abstract.h"

namespace vesk::platform {
class image;
}

namespace vesk::obj::bullet::ui::item {

class bullet_img : public bullet_abstract {
 public:
  static constexpr const char* ATLAS = "ingame";
  static constexpr const char* TEXTURE_PREFIX = "bullet/";

  bool init() override;
  bool set_data(logic::data::bullet_obj_ptr in_data) override;
  bool update(double in_elapsed) override;
  bool reset() override;
  void dispose() override;

 protected:
  using bullet_abstract::bullet_abstract;

 private:
  std::shared_ptr<platform::image> img_;
};

}  // namespace vesk::obj::bullet::ui::item
