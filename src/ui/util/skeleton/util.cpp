/*
 * Builds armatures from the shared skeleton factory and puts decorations on screens. A new
 * decoration is returned and parented at once, while its init waits for a timer, so the caller
 * first holds one that has not loaded. The show, hide and visibility calls accept null and answer
 * false for it.
 */
#include "ui/util/skeleton/util.h"

#include "common_lib/skeleton_loader/skeleton_factory.h"
#include "platform/core/event_loop.h"
#include "platform/display/skeleton/armature.h"
#include "ui/gpu/decoration.h"

namespace vesk::ui::util::skeleton {

// One name serves as both arguments of the build. An armature without a display counts as a
// failure, so a returned armature_data has a display.
std::optional<armature_data> util::set_armature(const std::string& in_name, bool in_need_stop_ani) {
  auto a = common_lib::skeleton_loader::skeleton_factory::getInstance().build_armature(in_name, in_name);
  if (!a || !a->display()) return std::nullopt;
  if (in_need_stop_ani) a->stop();
  return armature_data{a, a->display()};
}

std::shared_ptr<ui::gpu::decoration> util::init_deco(
    platform::display_object_container* in_parent, const std::string& in_file_name, const std::string& in_armature_name,
    double in_x, double in_y, bool in_touch, double in_scale_x, double in_scale_y, const std::string& in_bone_name,
    const std::string& in_texture_name, std::function<void(const platform::common_event&)> in_loaded_callback,
    int in_add_order, bool in_play_after_init, bool in_need_push_loader) {
  auto deco = ui::gpu::decoration::create(in_file_name, in_armature_name, in_touch, in_bone_name, in_texture_name,
                                          in_play_after_init, in_need_push_loader);
  // Registered before init: a skeleton already in the factory loads inside init.
  if (in_loaded_callback)
    deco->hold(platform::listen(*deco, ui::gpu::decoration::EVENT_LOADED, std::move(in_loaded_callback)));
  // The timer holds only a weak pointer: a decoration released before it fires is not kept alive
  // for it, and one already disposed is skipped.
  std::weak_ptr<platform::display_object> weak = deco;
  platform::event_loop::getInstance().set_timeout(
      [weak] {
        if (auto d = std::static_pointer_cast<ui::gpu::decoration>(weak.lock()); d && !d->is_disposed()) d->init();
      },
      1);
  deco->set_rect_info(in_x, in_y, in_scale_x, in_scale_y);
  if (in_parent) {
    // -1 appends; any other value, 0 included, is passed on as the child index.
    if (in_add_order == -1)
      in_parent->add_child(deco);
    else
      in_parent->add_child_at(deco, in_add_order);
  }
  return deco;
}

bool util::set_visible_deco(ui::gpu::decoration* in_deco, bool in_visible) {
  return in_deco && in_deco->set_visible_deco(in_visible);
}

bool util::show_deco(ui::gpu::decoration* in_deco, const std::string& in_name, bool in_force) {
  return in_deco && in_deco->show(in_name, in_force);
}

bool util::hide_deco(ui::gpu::decoration* in_deco) { return in_deco && in_deco->hide(); }

// The result is null in every case, so a holder can write deco = clear_deco(deco) and drop its own
// reference in the same step.
std::shared_ptr<ui::gpu::decoration> util::clear_deco(const std::shared_ptr<ui::gpu::decoration>& in_deco,
                                                      bool in_remove_from_cache) {
  if (!in_deco) return nullptr;
  in_deco->clear(in_remove_from_cache);
  in_deco->remove_from_parent();
  return nullptr;
}

}  // namespace vesk::ui::util::skeleton
