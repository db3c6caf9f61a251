/*
 * Assembles the manage panel in a fixed order: frame and title, tab bar, the three parts, then the
 * close button. The parts share the panel's atlas and one position, and a refresh reaches only the
 * part that is current.
 */
#include "contents/artifact/ui/artifact_manage/manage.h"

#include "contents/artifact/ui/artifact_manage/artifact_have.h"
#include "contents/artifact/ui/artifact_manage/artifact_reset.h"
#include "contents/artifact/ui/artifact_manage/artifact_shop.h"
#include "contents/artifact/ui/widget/artifact_ui_util.h"
#include "platform/display/image.h"
#include "platform/display/texture_atlas.h"

namespace vesk::contents::artifact::ui::artifact_manage {

using util = widget::artifact_ui_util;

// --- manage ---

void manage::build() {
  init_frame("manage/", WIDTH, HEIGHT, WIDTH - 120, util::text("ARTIFACT_MANAGE"));
  init_tabs(
      tab_list::create(
          atlas_,
          tab_list::layout{{"manage/", 124, 50, 18, util::TUTORIAL_ARTIFACT, util::TUTORIAL_ARTIFACT}, 1, 128, false},
          std::vector<tab_list::entry>{{tab_list::TAB_HAVE, util::text("ARTIFACT_LVUP")},
                                       {tab_list::TAB_SHOP, util::text("ARTIFACT_SHOP")},
                                       {tab_list::TAB_RESET, util::text("ARTIFACT_RESET")}}),
      22, 62);
  // The parts are added in the same order as the tab entries above: owned, shop, reset.
  add_part(artifact_have::create(atlas_), PART_X, PART_Y);
  add_part(artifact_shop::create(atlas_), PART_X, PART_Y);
  add_part(artifact_reset::create(atlas_), PART_X, PART_Y);
  init_close(WIDTH);
}

std::shared_ptr<platform::image> manage::frame_img(const std::string& in_name, double in_x, double in_y, double in_w,
                                                   double in_h) {
  // This img helper turns touch off on the picture, which is how taps get past the frame.
  return util::img(this, atlas_, in_name, in_x, in_y, in_w, in_h);
}

// False when no part is current; otherwise the result is that of the part's own set_info, called
// with an empty argument.
bool manage::refresh() { return current_part() && current_part()->set_info({}); }

}  // namespace vesk::contents::artifact::ui::artifact_manage
