/*
 * Holds one decoration piece, moves it and passes on its load event. A kind's refresh enters
 * through show_kind, which clears the old piece and lets make_item listen to the new one and add
 * it as a child. clear_item undoes both steps, and dispose goes through it too.
 */
#include "stages/ingame_abstract/bg_deco/bg_deco_list_abstract.h"

#include "conf.h"
#include "platform/core/trace.h"
#include "stages/ingame_abstract/bg_deco/bg_deco_abstract.h"

namespace vesk::stages::ingame_abstract::bg_deco {

bg_deco_list_abstract::bg_deco_list_abstract() { set_touchable(false); }

bg_deco_list_abstract::~bg_deco_list_abstract() = default;

bool bg_deco_list_abstract::make_item(const std::shared_ptr<bg_deco_abstract>& in_item) {
  if (!in_item) return false;
  // Listening starts before add_child, so a load reported while the piece enters the tree is still
  // relayed.
  item_handle_ =
      platform::listen(*in_item, bg_deco_abstract::EVENT_COMPLETE_LOAD, [this](const platform::common_event&) {
        if (conf::is_debug()) platform::trace("bg_deco_list_abstract", "bg deco list abstract onCompleteLoad");
        dispatch_event_with(EVENT_COMPLETE_LOAD);
      });
  add_child(in_item);
  item_ = in_item;
  return true;
}

bool bg_deco_list_abstract::clear_item() {
  if (!item_) return false;
  // The listener goes first, so nothing the piece sends while it is taken down is relayed.
  item_handle_.reset();
  item_->remove_from_parent(false);
  item_->dispose();
  item_.reset();
  return true;
}

bool bg_deco_list_abstract::reset() { return item_ ? item_->reset() : false; }

bool bg_deco_list_abstract::update(double in_elapsed) {
  if (!item_) return false;
  // At VEL 100, an elapsed time of 0.5 moves the piece 50 to the left.
  item_->set_x(static_cast<float>(item_->x() - VEL * in_elapsed));
  return true;
}

bool bg_deco_list_abstract::is_loaded() const { return !item_ || item_->is_loaded(); }

void bg_deco_list_abstract::dispose() {
  if (is_disposed()) return;
  clear_item();
  platform::display_object_container::dispose();
}

bool bg_deco_list_abstract::show_kind(int in_type, const std::shared_ptr<bg_deco_abstract>& in_made) {
  if (!in_made) {
    clear_item();
    item_type_ = -1;
    return true;
  }
  // clear_item leaves item_type_ as it was, so the type alone proves nothing: after type 1 and a
  // direct clear_item, asking for 1 again must still place a piece.
  if (item_ && item_type_ == in_type) return true;
  clear_item();
  item_type_ = in_type;
  make_item(in_made);
  return false;
}

}  // namespace vesk::stages::ingame_abstract::bg_deco
