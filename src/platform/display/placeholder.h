#pragma once
// Stand-ins for art that is missing: a labelled colour box of the requested size (the
// colour follows the label, so one missing thing always looks the same) and an atlas
// that answers every region with such a box. Each missing name is traced once
// ("[asset] missing <kind>: <name>"); clear() forgets what was traced (tests).
#include <memory>
#include <string>

namespace vesk::platform {

class texture;
class texture_atlas;

class placeholder {
 public:
  static std::shared_ptr<texture> make_texture(const std::string& in_label, int in_width = 64, int in_height = 64);
  static std::shared_ptr<texture_atlas> make_atlas(const std::string& in_name);
  // One trace per (kind, name) for the life of the process (or until clear()).
  static void report_missing(const std::string& in_kind, const std::string& in_name);
  static int reported_count();
  static void clear();
};

}  // namespace vesk::platform
