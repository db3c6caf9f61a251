/*
 * Moves a row's layer between pool sprites. add_parent builds the layer on first use, puts it into
 * the given sprite and refreshes it; remove_parent hides and detaches it but keeps it for the next
 * showing. The sprite is held weakly, and questions about flings and taps are passed through the
 * list to its owner.
 */
#include "ui/gpu/list/list_item.h"

#include <stdexcept>

#include "platform/display/display_object_container.h"
#include "ui/gpu/list/list.h"
#include "ui/gpu/list/list_owner_interface.h"
#include "ui/util/gpu/util.h"

namespace vesk::ui::gpu::list {

list_item::list_item(std::shared_ptr<platform::texture_atlas> in_atlas, list* in_owner)
    : atlas_(std::move(in_atlas)), owner_(in_owner) {}

list_item::~list_item() = default;

bool list_item::add_parent(const std::shared_ptr<platform::display_object_container>& in_sprite) {
  if (!in_sprite) return false;
  if (auto old = sprite_.lock(); old && layer_) old->remove_child(layer_.get());
  if (!layer_) {
    layer_ = platform::sprite::create();
    // A virtual call in the constructor would not reach the row kind's override; here it does, and
    // layer_ already exists.
    init();
  }
  layer_->set_visible(true);
  // Drops the layer of a row shown here before, so that one sprite holds one row.
  in_sprite->remove_children();
  in_sprite->add_child(layer_);
  sprite_ = in_sprite;
  refresh();
  return true;
}

bool list_item::remove_parent(bool in_need_reset) {
  if (in_need_reset) reset();
  if (layer_) {
    layer_->set_visible(false);
    layer_->remove_from_parent();
  }
  sprite_.reset();
  return true;
}

bool list_item::set_info(const std::any&) { return false; }
bool list_item::refresh() { return false; }
bool list_item::reset() { return false; }
bool list_item::reset_for_moving() { return false; }

bool list_item::clear() {
  layer_ = util::gpu::util::clear_sprite(layer_);
  sprite_.reset();
  atlas_.reset();
  owner_ = nullptr;
  return true;
}

double list_item::width() const { throw std::logic_error("[list_item] You should set width"); }
double list_item::height() const { throw std::logic_error("[list_item] You should set height"); }

bool list_item::enable_click_list() const { return owner_ && owner_->owner() && owner_->owner()->enable_click_list(); }
bool list_item::is_strong_auto_move() const {
  return owner_ && owner_->owner() && owner_->owner()->is_strong_auto_move();
}

// The raw pointer does not keep the sprite alive.
platform::display_object_container* list_item::sprite() const { return sprite_.lock().get(); }

}  // namespace vesk::ui::gpu::list
