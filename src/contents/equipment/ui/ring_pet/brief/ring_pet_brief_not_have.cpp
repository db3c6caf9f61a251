/*
 * Fills the unowned card for the table index kept by the base popup, with make_view creating the
 * card and refresh loading it.
 */
#include "contents/equipment/ui/ring_pet/brief/ring_pet_brief_not_have.h"

#include "ui/popup/gpu/popup_kind_registry.h"

namespace vesk::contents::equipment::ui::ring_pet::brief {

using contents::ring_pet_content_not_have;

ring_pet_brief_not_have::ring_pet_brief_not_have(int in_type, bool in_is_auto_remove)
    : unowned_brief(in_type, in_is_auto_remove) {}

// is_show_desc is virtual, so a derived popup can choose a card without the lines and keep the
// rest.
std::shared_ptr<ring_pet_content_not_have> ring_pet_brief_not_have::make_view() {
  return ring_pet_content_not_have::create(atlas_, is_show_desc());
}

// The result of set_info is dropped on purpose: only a missing view counts as failure.
bool ring_pet_brief_not_have::refresh() {
  if (!view_) return false;
  (void)view_->set_info(index_, -1);
  return true;
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_RING_PET_BRIEF_NOT_HAVE, .make = make_window<ring_pet_brief_not_have>, .layer = 5,
                  .atlas_file = "hero_card", .atlas_folder = "contents/hero_card/")

}  // namespace vesk::contents::equipment::ui::ring_pet::brief
