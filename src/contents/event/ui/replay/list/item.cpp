#include "contents/event/ui/replay/list/item.h"

#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::event::ui::replay::list {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

namespace {
constexpr double SLOT_X = 12;
// The title starts after the slot.
constexpr double TITLE_X = SLOT_X + item::SLOT_SIZE + 12;
// The mark stands just before the view button (200 wide, 30 from the right edge).
constexpr double CHECK_RIGHT = 230 + 16;
}  // namespace

void item::init() {
  row_item::init();
  auto* l = layer_.get();
  img_slot_ = texts::init_fitted(l, atlas_, "slot", SLOT_X, (height() - SLOT_SIZE) / 2, SLOT_SIZE, SLOT_SIZE);
  if (txt_title()) txt_title()->set_x(static_cast<float>(TITLE_X));
  img_check_ = texts::init_fitted(l, atlas_, "check", width() - CHECK_RIGHT - CHECK_SIZE, (height() - CHECK_SIZE) / 2,
                                  CHECK_SIZE, CHECK_SIZE);
  for (const auto& img : {img_slot_, img_check_})
    if (img) img->set_touchable(false);
  (void)refresh();
}

bool item::refresh() {
  if (!row_item::refresh()) return false;
  // A story is seen exactly when its row may be viewed.
  kit::set_visible(img_check_.get(), info().enabled);
  return true;
}

bool item::clear() {
  img_slot_ = kit::clear_img(img_slot_, false);
  img_check_ = kit::clear_img(img_check_, false);
  return row_item::clear();
}

}  // namespace vesk::contents::event::ui::replay::list
