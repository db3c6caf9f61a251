#pragma once
// Draws a stand-in for a missing picture in place of its pixels: a calm shape chosen
// from what is known of the picture (how the node uses it and its name) at the size it
// takes on screen. Borders and labels keep their pixel size however the node, a slice
// grid or a fill bar stretches the box. No letter of the name shows (a close button
// carries a drawn cross, nothing else a sign) unless every label is asked for (art work).
#include <cstdint>
#include <string>

#include "platform/display/geometry.h"

namespace vesk::platform {

class render_support;
class texture;

class placeholder_painter {
 public:
  // backdrop: a scenery layer ("bg_type4/1", "field_.../2"), drawn as a calm gradient
  // from sky to ground by its depth (far sky layers high and light, near ground low).
  // tab: a window's tab ("tab", "tab_on", "card/btn_tab_20"), drawn alike in every window:
  // the selected face ("on", "sel", "select") in the button accent, any other as a plate.
  enum class kind { picture, panel, button, icon, gauge, line, backdrop, tab };

  // The kind a name suggests for a box of in_screen_w x in_screen_h pixels.
  static kind kind_of(const std::string& in_name, float in_screen_w, float in_screen_h);
  // Draws in_texture's stand-in over in_box (node space), tinted by in_rgb. in_forced
  // overrides the name (a slice grid is a panel); in_ratio is a fill bar's share.
  static void paint(render_support& in_support, const texture& in_texture, const rectangle& in_box, uint32_t in_rgb,
                    const kind* in_forced = nullptr, float in_ratio = 1);

  // Every label shown, whatever the kind, with the one-letter marks of pictures, icons
  // and icon buttons (for art work). Starts from the environment variable
  // VESK_PLACEHOLDER_LABELS ("1" shows them).
  static bool show_all_labels();
  static void set_show_all_labels(bool in_v);

  // A short mark for a badge: the first letter of the last word of the name, upper case.
  static std::string mark_of(const std::string& in_name);
  // Width and height in screen pixels of the label drawn for in_text (in_mark: in the
  // larger letters of badge marks).
  static point label_size(const std::string& in_text, bool in_mark = false);
  // Draws in_text at in_origin (node space, top left) in screen pixels of their own size.
  static void draw_label(render_support& in_support, const std::string& in_text, point in_origin, uint32_t in_rgb,
                         bool in_mark = false);
};

}  // namespace vesk::platform
