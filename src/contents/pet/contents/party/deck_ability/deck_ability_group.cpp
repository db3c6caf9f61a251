/*
 * Creates a title field with no text set and, beneath it, an empty container for lines, and
 * releases both on dispose.
 */
#include "contents/pet/contents/party/deck_ability/deck_ability_group.h"

#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::contents::party::deck_ability {

using kit = ::vesk::ui::util::gpu::util;

std::shared_ptr<deck_ability_group> deck_ability_group::create() {
  auto out = platform::make_node<deck_ability_group>();
  out->build();
  return out;
}

void deck_ability_group::build() {
  txt_title_ =
      kit::init_text(this, 0, 0, WIDTH, 26, 18, 0xFFE08A, ::vesk::ui::popups::popups_util::font(), "left", "center");
  lines_ = platform::make_node<platform::display_object_container>();
  // The title is 26 high, so starting at 30 leaves a gap of 4.
  lines_->set_position(0, 30);
  add_child(lines_);
  set_touchable(false);
}

void deck_ability_group::dispose() {
  // A repeated call stops here, so the children are cleared once.
  if (is_disposed()) return;
  txt_title_ = kit::clear_text(txt_title_);
  lines_ = kit::clear_sprite(lines_);
  display_object_container::dispose();
}

}  // namespace vesk::contents::pet::contents::party::deck_ability
