#pragma once
// The holder of one armature: plays animations by name on the skeletal world clock and
// reports "event_ani_complete" {name}; "event_loaded" {clip} once its armature is in.
#include <memory>
#include <string>

#include "platform/core/event_dispatcher.h"

namespace vesk::platform {
class armature;
class armature_display;
}  // namespace vesk::platform

namespace vesk::ui::util::skeleton {

struct armature_loaded_info {
  std::shared_ptr<platform::armature_display> clip;
};
struct armature_complete_info {
  std::string name;
};

class armature_base_set : public platform::event_dispatcher {
 public:
  static constexpr const char* EVENT_LOADED = "event_loaded";
  static constexpr const char* EVENT_ANI_COMPLETE = "event_ani_complete";

  ~armature_base_set() override;

  bool start(const std::string& in_name = "", bool in_force = false);
  bool stop();
  virtual bool clear(bool in_remove_from_cache);
  virtual bool clear_clip() { return false; }
  bool set_fps(double in_fps);
  virtual void show() {}
  virtual void hide() {}
  const std::shared_ptr<platform::armature>& armature() const { return armature_; }
  const std::string& armature_name() const { return armature_name_; }
  bool is_playing() const;
  std::string ani_name() const;

 protected:
  std::shared_ptr<platform::armature> armature_;
  std::string armature_name_;
  // Set while the armature counts a use of its skeleton in the factory.
  bool counted_ = false;

 private:
  platform::listener_handle complete_listener_;
};

}  // namespace vesk::ui::util::skeleton
