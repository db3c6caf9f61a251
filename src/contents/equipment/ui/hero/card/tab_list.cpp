/*
 * Builds the two captioned tabs side by side with a thin line after each, and moves the
 * reinforcement tutorial on when one is tapped. The list creates the tabs in the order of their
 * type numbers, and each tab supplies its own check mark and caption through the hooks of the base
 * tab class. Selection itself is left to the base classes.
 */
#include "contents/equipment/ui/hero/card/tab_list.h"

#include "logic/lang/lang_manager.h"
#include "logic/services/tutorial_service.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::hero::card {

namespace {
using kit = ::vesk::ui::util::gpu::util;
using ::vesk::ui::popups::popups_util;
}  // namespace

// One texture serves for both button states, and a null atlas or missing texture is passed on as
// null. The button is invisible but still takes the touch.
std::shared_ptr<tab_item> tab_item::create(unsigned in_type, const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                           const std::string& in_caption) {
  auto out = platform::make_node<tab_item>(in_type);
  auto tex = in_atlas ? in_atlas->get_texture("card/btn_tab_20") : nullptr;
  out->construct(in_atlas, tex, tex, in_caption);
  popups_util::fit_placeholder(out->btn_.get(), in_atlas, WIDTH, HEIGHT);
  // Only the caption and the check mark are seen.
  if (out->btn_) out->btn_->set_alpha(0);
  return out;
}

void tab_item::init_img_check(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  img_check_ = kit::init_img(this, in_atlas, "card/check", 8, (HEIGHT - 20) / 2);
  // The plain square guarantees an image, so the lines after it can use img_check_ without a test.
  if (!img_check_) img_check_ = kit::init_img_using_texture(this, kit::solid_texture(20, 20, 0x7FD36B), 8, 12);
  popups_util::fit_placeholder(img_check_.get(), in_atlas, 20, 20);
  img_check_->set_touchable(false);
}

void tab_item::init_text(const std::string& in_caption) {
  init_centred_caption(in_caption, WIDTH, HEIGHT, 20, popups_util::font());
}

// The base handles the tap before the tutorial moves on. In the other order the next step could
// ask for the reinforcement button before its page is listening.
void tab_item::onClick() {
  tab_btn_abstract::onClick();
  (void)::vesk::logic::services::tutorial().next_step_if_playing(TUTORIAL_REINFORCEMENT, -1);
}

std::shared_ptr<tab_list> tab_list::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<tab_list>();
  out->construct(in_atlas);
  return out;
}

void tab_list::init(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  // Indexed by tab type, so the order must follow the TAB_ constants.
  const char* captions[] = {"LEVELUP", "REINFORCEMENT_S"};
  auto& lang = ::vesk::logic::lang::lang_manager::getInstance();
  for (int type = TAB_LEVELUP; type <= TAB_REINFORCEMENT; ++type) {
    // Tabs start at x 0 and 154. Each line sits at 1 into the gap of 4 after its tab, so at 151
    // and 305, and a line whose image cannot be made is left out.
    const double x = (tab_item::WIDTH + 4) * type;
    auto tab = tab_item::create(static_cast<unsigned>(type), in_atlas, lang.get_text_using_str(captions[type]));
    tab->set_x(static_cast<float>(x));
    add_item(tab);
    if (auto line = kit::init_img(this, in_atlas, "card/tab_line", x + tab_item::WIDTH + 1, 8)) {
      line->set_touchable(false);
      popups_util::fit_placeholder(line.get(), in_atlas, 2, tab_item::HEIGHT - 16);
      lines_.push_back(line);
    }
  }
}

void tab_list::dispose() {
  if (is_disposed()) return;
  // The lines belong to this class and not to the base list, so they are released here, before the
  // base takes down the rest.
  for (auto& line : lines_) line = kit::clear_img(line, false);
  lines_.clear();
  tab_list_abstract::dispose();
}

}  // namespace vesk::contents::equipment::ui::hero::card
