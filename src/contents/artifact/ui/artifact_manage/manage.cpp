#include "contents/artifact/ui/artifact_manage/manage.h"

#include "contents/artifact/ui/artifact_manage/artifact_have.h"
#include "contents/artifact/ui/artifact_manage/artifact_reset.h"
#include "contents/artifact/ui/artifact_manage/artifact_shop.h"
#include "contents/artifact/ui/widget/artifact_ui_util.h"
#include "platform/display/image.h"
#include "platform/display/texture_atlas.h"

namespace vesk::contents::artifact::ui::artifact_manage {

using util = widget::artifact_ui_util;

// --- tab_item ---

tab_item::tab_item(unsigned in_type)
    : manage_tab(in_type, {"manage/", WIDTH, HEIGHT, 18, util::TUTORIAL_ARTIFACT, util::TUTORIAL_ARTIFACT}) {}

std::shared_ptr<tab_item> tab_item::create(unsigned in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                           const std::string& in_caption) {
  auto out = platform::make_node<tab_item>(in_type);
  out->build(in_atlas, in_caption);
  return out;
}

// --- tab_list ---

std::shared_ptr<tab_list> tab_list::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<tab_list>();
  out->construct(in_atlas);
  return out;
}

void tab_list::init(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  struct tab {
    int type;
    const char* key;
  };
  static constexpr tab TABS[] = {
      {TAB_HAVE, "ARTIFACT_LVUP"}, {TAB_SHOP, "ARTIFACT_SHOP"}, {TAB_RESET, "ARTIFACT_RESET"}};
  double x = 0;
  for (const auto& t : TABS) {
    auto b = tab_item::create(static_cast<unsigned>(t.type), in_atlas, util::text(t.key));
    b->set_x(static_cast<float>(x));
    add_item(b);
    lines_.push_back(
        util::img(this, in_atlas, "manage/tab_line", x + tab_item::WIDTH + 1, 6, 2, tab_item::HEIGHT - 12));
    x += STEP;
  }
}

// --- manage ---

void manage::build() {
  init_frame("manage/", WIDTH, HEIGHT, WIDTH - 120, util::text("ARTIFACT_MANAGE"));
  init_tabs(tab_list::create(atlas_), 22, 62);
  add_part(artifact_have::create(atlas_), PART_X, PART_Y);
  add_part(artifact_shop::create(atlas_), PART_X, PART_Y);
  add_part(artifact_reset::create(atlas_), PART_X, PART_Y);
  init_close(WIDTH);
}

std::shared_ptr<platform::image> manage::frame_img(const std::string& in_name, double in_x, double in_y, double in_w,
                                                   double in_h) {
  return util::img(this, atlas_, in_name, in_x, in_y, in_w, in_h);
}

bool manage::refresh() { return current_part() && current_part()->set_info({}); }

}  // namespace vesk::contents::artifact::ui::artifact_manage
