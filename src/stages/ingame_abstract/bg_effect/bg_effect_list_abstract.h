#pragma once
// The background effect list of a battle stage (scene layer 9, in front of the units):
// holds one effect item of the current type and relays its "event_complete_load".
// Changed only while the game effects option is on; nothing waits for it.
#include <memory>

#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::stages::ingame_abstract::bg_effect {

class bg_effect_abstract;

class bg_effect_list_abstract : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_COMPLETE_LOAD = "event_complete_load";

  static std::shared_ptr<bg_effect_list_abstract> create();
  ~bg_effect_list_abstract() override;

  bool reset();
  // False with the option off, for a negative type or the type of the current item;
  // otherwise replaces the item (none for a type without one) and answers true.
  bool refresh(int in_type);
  bool update(double in_elapsed);
  void show() { set_visible(true); }
  void hide() { set_visible(false); }
  void dispose() override;

  const std::shared_ptr<bg_effect_abstract>& item() const { return item_; }

 protected:
  bg_effect_list_abstract();
  virtual void init() {}
  virtual std::shared_ptr<bg_effect_abstract> make_item(int in_type);

 private:
  void clear_item();

  std::shared_ptr<bg_effect_abstract> item_;
  platform::listener_handle item_handle_;
};

}  // namespace vesk::stages::ingame_abstract::bg_effect
