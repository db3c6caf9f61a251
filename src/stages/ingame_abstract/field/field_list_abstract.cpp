/*
 * Owns the single ground strip of a stage, creating it at the first real type and reusing it for
 * later ones. Moves and load queries are passed on to the strip, and its load event is sent out
 * again as the list's own, so listeners need not know when the strip is made.
 */
#include "stages/ingame_abstract/field/field_list_abstract.h"

#include "stages/ingame_abstract/field/field_abstract.h"

namespace vesk::stages::ingame_abstract::field {

std::shared_ptr<field_list_abstract> field_list_abstract::create() {
  auto list = platform::make_node<field_list_abstract>();
  list->init();
  return list;
}

field_list_abstract::field_list_abstract() { set_touchable(false); }

field_list_abstract::~field_list_abstract() = default;

bool field_list_abstract::set_bg(int in_type) {
  if (in_type < 0) {
    // Nothing to show must not look like a load that never ends.
    is_empty_ = field_ == nullptr;
    return is_loaded();
  }
  // Cleared before the strip is made, so a make_field that returns null leaves the list not loaded
  // instead of empty and ready.
  is_empty_ = false;
  if (!field_) {
    field_ = make_field(in_type);
    if (!field_) return false;
    field_handle_ =
        platform::listen(*field_, field_abstract::EVENT_COMPLETE_LOAD,
                         [this](const platform::common_event&) { dispatch_event_with(EVENT_COMPLETE_LOAD); });
    add_child(field_);
    return false;
  }
  // Later types go to the same strip, so the listener set up above stays valid.
  return field_->set_bg(in_type);
}

std::shared_ptr<field_abstract> field_list_abstract::make_field(int in_type) {
  return field_abstract::create(in_type, true);
}

bool field_list_abstract::move(double in_distance) { return field_ ? field_->move(in_distance) : false; }

bool field_list_abstract::is_loaded() const { return field_ ? field_->is_loaded() : is_empty_; }

void field_list_abstract::dispose() {
  if (is_disposed()) return;
  // The listener captures this list, so it is dropped before the strip is torn down and no late
  // load event is relayed.
  field_handle_.reset();
  if (field_) {
    field_->remove_from_parent(false);
    field_->dispose();
    field_.reset();
  }
  platform::display_object_container::dispose();
}

}  // namespace vesk::stages::ingame_abstract::field
