#pragma once
// A background effect item (the fog bank): built in init once it is first on the
// display tree, updated every frame of the scrolling states.
#include <memory>

#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::stages::ingame_abstract::bg_effect {

class bg_effect_abstract : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_COMPLETE_LOAD = "event_complete_load";

  ~bg_effect_abstract() override;

  virtual bool reset() { return false; }
  // Elapsed battle seconds.
  virtual bool update(double /*in_elapsed*/) { return false; }
  void dispose() override;
  int type() const { return type_; }

 protected:
  explicit bg_effect_abstract(int in_type);
  virtual void init() {}

  int type_ = -1;

 private:
  platform::listener_handle added_handle_;
};

}  // namespace vesk::stages::ingame_abstract::bg_effect
