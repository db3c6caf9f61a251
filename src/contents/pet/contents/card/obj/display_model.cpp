/*
 * Swaps the pet model on a card only when the pet index differs, so refilling a card with the same
 * pet keeps the running model and ignores the position passed in.
 */
#include "contents/pet/contents/card/obj/display_model.h"

#include "obj/pet/logic/data/pet_make_data.h"
#include "obj/pet/logic/pet_manager.h"
#include "obj/pet/ui/pet.h"
#include "obj/pet/ui/pet_factory.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::contents::card::obj {

std::shared_ptr<::vesk::obj::pet::ui::pet> display_model::replace(platform::display_object_container& io_layer,
                                                                  std::shared_ptr<::vesk::obj::pet::ui::pet> in_model,
                                                                  int32_t in_pet_index, double in_x, double in_y) {
  if (in_model && in_model->index() == in_pet_index) return in_model;
  // The old model is cleared before the new one is attempted, so either null return below leaves
  // no model. The caller must store the result in place of the pointer it passed.
  in_model = ::vesk::ui::util::gpu::util::clear_sprite(in_model);
  const auto data = ::vesk::obj::pet::logic::pet_manager::getInstance().make_default_make_data(in_pet_index, true);
  if (!data) return nullptr;
  auto model = ::vesk::obj::pet::ui::pet_factory().make(&*data);
  if (!model) return nullptr;
  io_layer.add_child(model);
  model->set_position(static_cast<float>(in_x), static_cast<float>(in_y));
  (void)model->make_touch_img();
  model->set_touchable(true);
  return model;
}

}  // namespace vesk::contents::pet::contents::card::obj
