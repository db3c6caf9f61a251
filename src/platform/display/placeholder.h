#pragma once
// Stand-ins for art that is missing: a texture of the requested size that is drawn as a
// calm shape chosen from its name (see placeholder_painter), sharing one sheet of pixels
// with every other stand-in, and an atlas that answers every region with one. Each
// missing name is traced once ("[asset] missing <kind>: <name>"); clear() forgets what
// was traced (tests). Both registries are bounded, so a stream of new names cannot grow
// them without end.
#include <memory>
#include <string>

namespace vesk::platform {

class texture;
class texture_atlas;

class placeholder {
 public:
  // Most names kept for sharing stand-ins, and most names remembered as traced.
  static constexpr std::size_t kMaxShared = 1024;
  static constexpr std::size_t kMaxReported = 4096;

  // The same object for the same label and size while anyone holds it. Without a size
  // the name gives the nominal one: a gauge is a bar (NOMINAL_GAUGE_W x NOMINAL_GAUGE_H),
  // anything else 64 x 64.
  static constexpr int NOMINAL_GAUGE_W = 64;
  static constexpr int NOMINAL_GAUGE_H = 8;
  static std::shared_ptr<texture> make_texture(const std::string& in_label, int in_width = -1, int in_height = -1);
  // The pressed face of a stand-in button (in_up itself when it is no stand-in).
  static std::shared_ptr<texture> pressed_of(const std::shared_ptr<texture>& in_up);
  static std::shared_ptr<texture_atlas> make_atlas(const std::string& in_name);
  // One trace per (kind, name) for the life of the process (or until clear()).
  static void report_missing(const std::string& in_kind, const std::string& in_name);
  static int reported_count();
  // Entries the sharing registry holds now (live or not yet pruned).
  static std::size_t shared_count();
  static void clear();
};

}  // namespace vesk::platform
