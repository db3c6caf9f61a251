#pragma once
// The act dungeons' UI layer with the kind's slot row of type SlotGroup (a ui_sprite
// with create() and reset()), made in the build and emptied by the layer's reset.
#include <memory>

#include "stages/ingame_abstract/act_dungeon/scene/act_ui_scene_abstract.h"

namespace vesk::stages::ingame_abstract::act_dungeon::scene {

template <class SlotGroup>
class act_ui_scene : public act_ui_scene_abstract {
 public:
  // The base disposes the row it was handed.
  void dispose() override {
    slot_group_.reset();
    act_ui_scene_abstract::dispose();
  }

 protected:
  act_ui_scene() = default;
  SlotGroup* slot_group() const { return slot_group_.get(); }
  std::shared_ptr<ui::common::ui_sprite> make_slot_row() override {
    slot_group_ = SlotGroup::create();
    return slot_group_;
  }
  void reset_slot_row() override {
    if (slot_group_) slot_group_->reset();
  }

 private:
  std::shared_ptr<SlotGroup> slot_group_;
};

}  // namespace vesk::stages::ingame_abstract::act_dungeon::scene
