/*
 * Shows a stage milestone as a title with the stage number and a description below it. The common
 * class does the drawing, and each concrete milestone adds only its type and its stage. create
 * calls init to make the two text fields, which set_info then fills.
 */
#include "contents/ranking/ui/reward/list/contents/contents_stage_milestone.h"

#include <utility>

#include "logic/lang/lang_enum.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::ranking::ui::reward::list::contents {

namespace {
using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
}  // namespace

contents_stage_milestone::contents_stage_milestone(int in_type, int32_t in_stage,
                                                   ::vesk::ui::gpu::list::list_item* in_row,
                                                   std::shared_ptr<platform::texture_atlas> in_atlas)
    : contents_abstract(in_type, in_row, std::move(in_atlas)), stage_(in_stage) {}

void contents_stage_milestone::init() {
  const std::string font = texts::font();
  txt_title_ = kit::init_text(this, 24, 20, 700, 40, 24, 0xFFD34D, font, "left", "center");
  txt_desc_ = kit::init_text(this, 24, 70, 1000, 60, 18, 0xFFFFFF, font, "left", "top");
  set_touchable(false);
}

bool contents_stage_milestone::set_info() {
  // The title stands for both fields, since init makes them together and dispose clears them
  // together.
  if (!txt_title_) return false;
  using ::vesk::logic::lang::lang_enum;
  // For stage 10000 this gives the title text, a space and the number with separators, 10,000.
  kit::set_text(txt_title_.get(), texts::text(lang_enum::RANKING_REWARD_STAGE) + " " + texts::thousands(stage_));
  kit::set_text(txt_desc_.get(), texts::text(lang_enum::RANKING_REWARD_STAGE_DESC));
  return true;
}

void contents_stage_milestone::dispose() {
  if (is_disposed()) return;
  txt_title_ = kit::clear_text(txt_title_);
  txt_desc_ = kit::clear_text(txt_desc_);
  atlas_.reset();
  // The row is not owned, so the pointer is only dropped, never deleted; nothing may reach the row
  // through it afterwards.
  row_ = nullptr;
  contents_abstract::dispose();
}

// The stage is fixed by the class, so another milestone needs a class with its own TYPE and
// number.
contents_stage_10000::contents_stage_10000(::vesk::ui::gpu::list::list_item* in_row,
                                           std::shared_ptr<platform::texture_atlas> in_atlas)
    : contents_stage_milestone(TYPE, 10000, in_row, std::move(in_atlas)) {}

std::shared_ptr<contents_stage_10000> contents_stage_10000::create(
    ::vesk::ui::gpu::list::list_item* in_row, const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<contents_stage_10000>(in_row, in_atlas);
  // The constructor makes no text fields; without this call set_info would answer false and show
  // nothing.
  out->init();
  return out;
}

// Differs from the 10000 milestone only in its type and in the stage it passes on.
contents_stage_20000::contents_stage_20000(::vesk::ui::gpu::list::list_item* in_row,
                                           std::shared_ptr<platform::texture_atlas> in_atlas)
    : contents_stage_milestone(TYPE, 20000, in_row, std::move(in_atlas)) {}

std::shared_ptr<contents_stage_20000> contents_stage_20000::create(
    ::vesk::ui::gpu::list::list_item* in_row, const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<contents_stage_20000>(in_row, in_atlas);
  out->init();
  return out;
}

}  // namespace vesk::contents::ranking::ui::reward::list::contents
