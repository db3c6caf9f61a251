#pragma once
// The skeleton factory the decorations load through: parses a packed skeleton once per
// name, serves every holder that waits on that name with its own fresh armature, and
// counts one use per armature handed out; remove_data gives a use back and frees the
// skeleton and its atlas when none is left (or at once when forced).
// TODO: stand-in for the game's skeleton_factory of the resource subsystem
// (common_lib/skeleton_loader); the decorations switch to it when it exists.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/skeleton/skeleton_factory.h"
#include "ui/util/skeleton/armature_data.h"

namespace vesk::ui::util::skeleton {

class deco_skeleton_factory : public platform::skeleton_factory {
 public:
  // Empty: the armature could not be built.
  using callback = std::function<void(std::optional<armature_data>)>;

  static deco_skeleton_factory& getInstance();

  bool check_preloading(const std::string& in_name, callback in_callback);
  bool load_data_using_byte_array(const std::string& in_name, std::vector<uint8_t> in_bytes, callback in_callback,
                                  bool in_force = false);
  bool remove_data(const std::string& in_key, const std::string& in_armature_name, bool in_force = false);
  // Uses counted for the name; -1 for an empty or unknown name.
  int get_loaded_count(const std::string& in_name) const;
  bool is_parsing(const std::string& in_name) const { return parsing_.count(in_name) > 0; }
  // A fresh armature of the name, or empty when it cannot be built.
  std::optional<armature_data> make_armature(const std::string& in_name) const;

  void reset();

 protected:
  void on_parse_complete(const std::string& in_name, bool in_ok, const std::string& in_error) override;

 private:
  deco_skeleton_factory() = default;
  std::map<std::string, int> counts_;
  std::map<std::string, std::vector<callback>> parsing_;
};

}  // namespace vesk::ui::util::skeleton
