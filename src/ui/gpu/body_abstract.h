#pragma once
// The body over an armature holder: plays and stops animations, shows and hides bones
// and swaps bone pictures ("parts/<name>" of the skeleton's own atlas), and hands the
// holder's completions to its owner's handler. The holder belongs to whoever made it.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/event_dispatcher.h"

namespace vesk::platform {
class skeleton_factory;
}
namespace vesk::ui::util::skeleton {
class armature_base_set;
}  // namespace vesk::ui::util::skeleton

namespace vesk::ui::gpu {

class body_abstract {
 public:
  using complete_fn = std::function<void(const std::string& in_name)>;

  body_abstract(util::skeleton::armature_base_set* in_set, platform::skeleton_factory* in_factory,
                complete_fn in_callback);
  virtual ~body_abstract();

  bool add_event();
  bool remove_event();
  bool start_ani(const std::string& in_name, bool in_force = false);
  bool stop_ani();
  bool set_visible_bone(const std::string& in_bone, bool in_visible);
  bool set_texture(const std::string& in_bone, const std::string& in_texture);
  virtual void clear();
  void set_armature_set(util::skeleton::armature_base_set* in_set) {
    if (in_set) armature_set_ = in_set;
  }
  std::string ani_name() const;

 protected:
  util::skeleton::armature_base_set* armature_set_;
  platform::skeleton_factory* factory_;
  complete_fn ani_complete_callback_;
  platform::listener_handle listener_;
  bool did_add_event_ = false;
};

}  // namespace vesk::ui::gpu
