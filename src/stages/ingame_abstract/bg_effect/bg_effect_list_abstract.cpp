/*
 * Keeps at most one background effect, chosen by type, and forwards reset, update and the load
 * event. refresh drives the change: it clears the old item, asks make_item for the new one,
 * listens to it and adds it. The item starts its own building once it reaches the stage.
 */
#include "stages/ingame_abstract/bg_effect/bg_effect_list_abstract.h"

#include "logic/game/save_data.h"
#include "stages/ingame_abstract/bg_effect/bg_effect_abstract.h"
#include "stages/ingame_abstract/bg_effect/bg_effect_enum.h"
#include "stages/ingame_abstract/bg_effect/item/fog/fog_list.h"

namespace vesk::stages::ingame_abstract::bg_effect {

std::shared_ptr<bg_effect_list_abstract> bg_effect_list_abstract::create() {
  auto list = platform::make_node<bg_effect_list_abstract>();
  list->init();
  return list;
}

bg_effect_list_abstract::bg_effect_list_abstract() { set_touchable(false); }

bg_effect_list_abstract::~bg_effect_list_abstract() = default;

bool bg_effect_list_abstract::reset() {
  if (item_) item_->reset();
  return true;
}

bool bg_effect_list_abstract::refresh(int in_type) {
  // With the option off the current item also stays as it is; it is not removed here.
  if (!logic::game::save_data::getInstance().use_game_effect() || in_type < 0) return false;
  // Type 0 has no item, so it never matches here: a repeated refresh(0) runs through and answers
  // true each time.
  if (item_ && item_->type() == in_type) return false;
  clear_item();
  item_ = make_item(in_type);
  if (item_) {
    // Set up before add_child, because entering the stage can run the item's init at once.
    item_handle_ =
        platform::listen(*item_, bg_effect_abstract::EVENT_COMPLETE_LOAD,
                         [this](const platform::common_event&) { dispatch_event_with(EVENT_COMPLETE_LOAD); });
    add_child(item_);
  }
  return true;
}

std::shared_ptr<bg_effect_abstract> bg_effect_list_abstract::make_item(int in_type) {
  if (in_type == static_cast<int>(bg_effect_enum::TYPE_FOG)) return item::fog::fog_list::create(in_type);
  // A null item is a valid result: going from type 1 to type 0 removes the fog and leaves the list
  // empty.
  return nullptr;
}

bool bg_effect_list_abstract::update(double in_elapsed) { return item_ ? item_->update(in_elapsed) : false; }

void bg_effect_list_abstract::clear_item() {
  if (!item_) return;
  // Once the handle is dropped, the old item can no longer send a load event through this list.
  item_handle_.reset();
  item_->remove_from_parent(false);
  item_->dispose();
  item_.reset();
}

void bg_effect_list_abstract::dispose() {
  if (is_disposed()) return;
  clear_item();
  platform::display_object_container::dispose();
}

}  // namespace vesk::stages::ingame_abstract::bg_effect
