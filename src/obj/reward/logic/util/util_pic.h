#pragma once
// Icons of rewards from the common atlas, and picture paths for the rewards drawn from a
// picture file.
#include <cstdint>
#include <memory>
#include <string>

namespace vesk::platform {
class texture;
}

namespace vesk::obj::reward::logic::util {

class util_pic {
 public:
  // The atlas name of a reward's icon; "" for a type drawn without one.
  static std::string texture_name(int32_t in_type, int32_t in_index);
  static std::string texture_name_berry(int32_t in_berry_type, bool in_is_ingame);
  static std::string texture_name_ingame(int32_t in_type);
  std::shared_ptr<platform::texture> get_texture(int32_t in_type, int32_t in_index) const;
  std::shared_ptr<platform::texture> get_texture_berry(int32_t in_berry_type) const;
  std::shared_ptr<platform::texture> get_texture_berry_ingame(int32_t in_berry_type) const;
  std::shared_ptr<platform::texture> get_texture_ingame(int32_t in_type) const;
  std::string get_path(int32_t in_type, int32_t in_index) const;
};

}  // namespace vesk::obj::reward::logic::util
