#pragma once
// The frames of a frame animation of the "effect" atlas: every texture whose name
// begins with the prefix, in name order. Without art (no atlas, or the placeholder
// atlas) the animation is one placeholder picture, so that every clip still ends.
#include <memory>
#include <string>
#include <vector>

namespace vesk::platform {
class texture;
}

namespace vesk::ui::effect {

class util_effect_frames {
 public:
  static constexpr const char* ATLAS = "effect";
  static constexpr int PLACEHOLDER_SIZE = 32;

  // Empty for an empty prefix, or a real atlas without such frames.
  static std::vector<std::shared_ptr<platform::texture>> get(const std::string& in_prefix);
};

}  // namespace vesk::ui::effect
