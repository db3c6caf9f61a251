#pragma once
// The animated pet model of the pet cards: kept while the card shows the same pet,
// replaced by a display model of the new pet (level 1, star 1, made for the screens) in
// the card's model layer otherwise, standing at the given foot point and touchable.
#include <cstdint>
#include <memory>

namespace vesk::platform {
class display_object_container;
}
namespace vesk::obj::pet::ui {
class pet;
}

namespace vesk::contents::pet::contents::card::obj {

class display_model {
 public:
  // The model to keep: in_model itself for the same pet, else the new one (null when
  // the pet has no display model).
  static std::shared_ptr<::vesk::obj::pet::ui::pet> replace(platform::display_object_container& io_layer,
                                                            std::shared_ptr<::vesk::obj::pet::ui::pet> in_model,
                                                            int32_t in_pet_index, double in_x, double in_y);
};

}  // namespace vesk::contents::pet::contents::card::obj
