#pragma once
// The background list of a battle stage (scene layer 0): holds one background strip,
// scrolls it slowly to the left with game time and relays its "event_complete_load".
// Kinds may derive to animate the background or hold more strips.
#include <memory>

#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::stages::ingame_abstract::bg {

class bg_abstract;

class bg_list_abstract : public platform::display_object_container {
 public:
  static constexpr double VEL = 15;
  static constexpr const char* EVENT_COMPLETE_LOAD = "event_complete_load";

  static std::shared_ptr<bg_list_abstract> create();
  ~bg_list_abstract() override;

  virtual bool reset();
  // Negative: no type to show; keeps the strip it has and answers whether it is loaded
  // (a list without a strip then counts as loaded and empty). No strip yet: makes one and answers false
  // (loading). Otherwise the strip's answer (true: that type is already shown).
  bool set_bg(int in_type);
  // Elapsed battle seconds; false without a strip.
  bool update(double in_elapsed);
  void show() { set_visible(true); }
  void hide() { set_visible(false); }
  virtual bool ani_normal() { return false; }
  virtual bool ani_battle() { return false; }
  virtual bool ani_enter_stage() { return false; }
  virtual bool set_bright(double /*in_value*/) { return false; }
  virtual bool reset_ani() { return false; }
  void dispose() override;
  virtual bool is_loaded() const;

  const std::shared_ptr<bg_abstract>& bg() const { return bg_; }

 protected:
  bg_list_abstract();
  virtual void init() {}
  virtual bool init_bg(int in_type);
  virtual std::shared_ptr<bg_abstract> make_bg(int in_type);
  virtual void onCompleteLoadBg();

  std::shared_ptr<bg_abstract> bg_;

 private:
  // A negative type was asked before any strip: nothing to load.
  bool is_empty_ = false;
  platform::listener_handle bg_handle_;
};

}  // namespace vesk::stages::ingame_abstract::bg
