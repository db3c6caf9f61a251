#pragma once
// The ground list of a battle stage (scene layer 5): holds one ground strip standing
// on the bottom of the screen, moves it by the distances the run states and the camera
// hand over and relays its "event_complete_load".
#include <memory>

#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::stages::ingame_abstract::field {

class field_abstract;

class field_list_abstract : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_COMPLETE_LOAD = "event_complete_load";

  static std::shared_ptr<field_list_abstract> create();
  ~field_list_abstract() override;

  // Negative: no type to show; keeps the strip it has and answers whether it is loaded
  // (a list without a strip then counts as loaded and empty). No strip yet: makes one and answers false (loading).
  // Otherwise the strip's answer (true: that type is already shown).
  bool set_bg(int in_type);
  // Positive to the right; false without a strip.
  bool move(double in_distance);
  virtual bool reset() { return false; }
  void show() { set_visible(true); }
  void hide() { set_visible(false); }
  void dispose() override;
  virtual bool is_loaded() const;

  const std::shared_ptr<field_abstract>& field() const { return field_; }

 protected:
  field_list_abstract();
  virtual void init() {}
  virtual std::shared_ptr<field_abstract> make_field(int in_type);

  std::shared_ptr<field_abstract> field_;

 private:
  // A negative type was asked before any strip: nothing to load.
  bool is_empty_ = false;
  platform::listener_handle field_handle_;
};

}  // namespace vesk::stages::ingame_abstract::field
