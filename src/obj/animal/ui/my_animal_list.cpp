/*
 * Puts the owned animals on the field, each at a fixed place chosen by its index. refresh goes
 * through the owned indices and make_item passes over those already standing, so it can be called
 * again after a purchase and adds only what is new.
 */
#include "obj/animal/ui/my_animal_list.h"

#include <algorithm>

#include "obj/animal/logic/data/animal_make_data.h"
#include "obj/animal/logic/info/animal_info.h"
#include "obj/animal/logic/info/animal_info_manager.h"
#include "obj/animal/ui/animal.h"
#include "obj/animal/ui/animal_factory.h"

namespace vesk::obj::animal::ui {

namespace {
struct place {
  double x, y;
};
// The position in the table is the animal index: animal 3 stands at 220, 500. refresh skips an
// index beyond the table.
constexpr place PLACES[] = {{200, 300}, {450, 200}, {320, 250}, {220, 500},
                            {180, 450}, {300, 370}, {120, 520}, {130, 380}};
}  // namespace

my_animal_list::my_animal_list(std::shared_ptr<platform::display_object_container> in_layer_sky,
                               std::shared_ptr<platform::display_object_container> in_layer_ground, int in_team)
    : animal_list_abstract(std::move(in_layer_sky), std::move(in_layer_ground), in_team, DEFAULT_ID) {}

bool my_animal_list::get_pos(int in_index, double& out_x, double& out_y) {
  if (in_index < 0 || in_index >= static_cast<int>(std::size(PLACES))) return false;
  out_x = PLACES[in_index].x;
  out_y = PLACES[in_index].y;
  return true;
}

bool my_animal_list::refresh() {
  for (int index : logic::info::animal_info_manager::getInstance().index_vec()) {
    double x = 0, y = 0;
    if (!get_pos(index, x, y)) continue;
    // No reset per animal, because the reset after the loop covers the whole list.
    make_item(index, x, y, false);
  }
  reset();
  return true;
}

std::shared_ptr<animal> my_animal_list::make_item(int in_index, double in_x, double in_y, bool in_need_reset) {
  if (in_index < 0 || !factory_ || team_ == 0) return nullptr;
  const bool on_field =
      std::any_of(items_.begin(), items_.end(), [&](const auto& u) { return u && u->index() == in_index; });
  auto owned = logic::info::animal_info_manager::getInstance().get_item(in_index);
  if (on_field || !owned) return nullptr;
  // The id is worked out ahead, so a last id of 4 gives 5, and next_id is called only after the
  // factory has delivered; a failed build uses up no id.
  const logic::data::animal_make_data order(item_last_id_ + 1, in_index, team_, owned->lv());
  auto made = factory_->make(&order);
  if (!made) return nullptr;
  next_id();
  made->show();
  add_child(made);
  push_item(made);
  made->set_position(static_cast<float>(in_x), static_cast<float>(in_y));
  if (in_need_reset) made->reset();
  return made;
}

}  // namespace vesk::obj::animal::ui
