#pragma once
// A background decoration piece (planets, onlookers, lights) of a dungeon kind: builds
// itself in init once it is first on the display tree and calls load_complete, which
// marks it loaded and sends "event_complete_load".
#include <memory>

#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::stages::ingame_abstract::bg_deco {

class bg_deco_abstract : public platform::display_object_container {
 public:
  static constexpr const char* EVENT_COMPLETE_LOAD = "event_complete_load";

  ~bg_deco_abstract() override;

  virtual bool reset() { return false; }
  virtual bool move(double /*in_elapsed*/) { return false; }
  void dispose() override;
  bool is_loaded() const { return is_loaded_; }

 protected:
  bg_deco_abstract();
  virtual void init() {}
  bool load_complete();

  bool is_loaded_ = false;

 private:
  platform::listener_handle added_handle_;
};

}  // namespace vesk::stages::ingame_abstract::bg_deco
