#pragma once
// The display node of an armature: draws the armature's slot pictures in draw order as
// textured quads in its own space. It knows its armature by a plain pointer that the
// armature clears when it goes, after which the node draws nothing and measures 0 x 0.
#include <memory>
#include <vector>

#include "platform/display/display_object.h"
#include "platform/display/render_support.h"

namespace vesk::platform {

class armature;

class armature_display : public display_object {
 public:
  static std::shared_ptr<armature_display> create(armature* in_owner);

  // Null once the armature is gone.
  armature* owner() const { return owner_; }

  rectangle get_bounds(const display_object* in_target_space) const override;
  void render(render_support& in_support) override;

 private:
  friend class armature;
  explicit armature_display(armature* in_owner) : owner_(in_owner) {}

  armature* owner_;
  std::vector<render_vertex> vertices_;
};

}  // namespace vesk::platform
