/*
 * Builds and fills what deck rows share: the name line and the picture row beneath it. A subclass
 * calls build_common once, then refresh for each record the row is to show. The stored record
 * supplies the deck index, and the owning list item decides whether taps count.
 */
#include "contents/pet/contents/manage/pet_deck/list/contents/contents_abstract.h"

#include <string>

#include "logic/lang/lang_manager.h"
#include "obj/pet/ui/deck/pic_list.h"
#include "platform/display/text_field.h"
#include "ui/gpu/list/list_item.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pet::contents::manage::pet_deck::list::contents {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;

// The list item is held as a plain pointer and not owned, so it has to stay valid until dispose
// clears it.
contents_abstract::contents_abstract(int in_type, ::vesk::ui::gpu::list::list_item* in_owner,
                                     std::shared_ptr<platform::texture_atlas> in_atlas)
    : type_(in_type), owner_(in_owner), atlas_(std::move(in_atlas)) {}

void contents_abstract::build_common(double in_x, double in_y) {
  txt_name_ = kit::init_text(this, in_x, in_y, 400, 30, 20, 0xFFE08A, texts::font(), "left", "center");
  if (txt_name_) txt_name_->set_touchable(false);
  std::weak_ptr<display_object> weak = weak_from_this();
  // Asked at tap time. The weak pointer avoids a cycle with the picture list, which this row owns,
  // and a row that is gone answers false.
  pic_list_ = obj::pet::ui::deck::pic_list::create([weak] {
    auto self = std::static_pointer_cast<contents_abstract>(weak.lock());
    return self && self->enable_click();
  });
  // The name is 30 high, so 36 leaves a gap of 6 above the pictures.
  pic_list_->set_position(static_cast<float>(in_x), static_cast<float>(in_y + 36));
  add_child(pic_list_);
}

// For pets with 7 stars in total and a highest threshold of 12, the line reads as the deck's name
// followed by "(7/12)".
bool contents_abstract::refresh(const std::optional<::vesk::logic::services::pet_deck_view>& in_data,
                                int32_t in_party_index) {
  if (!in_data) return false;
  data_ = in_data;
  const int32_t total = ::vesk::logic::services::pet_decks().get_total_star(in_data->pet_index_vec);
  kit::set_text(txt_name_.get(),
                ::vesk::logic::lang::lang_manager::fill(
                    "{0}({1}/{2})", {in_data->name, std::to_string(total), std::to_string(in_data->max_star)}));
  if (pic_list_) (void)pic_list_->refresh(in_data->pet_index_vec, in_party_index);
  return true;
}

bool contents_abstract::enable_click() const { return owner_ && owner_->enable_click_list(); }

void contents_abstract::dispose() {
  if (is_disposed()) return;
  txt_name_ = kit::clear_text(txt_name_);
  if (pic_list_) pic_list_->dispose();
  pic_list_ = kit::clear_sprite(pic_list_);
  // From here on enable_click returns false.
  owner_ = nullptr;
  display_object_container::dispose();
}

}  // namespace vesk::contents::pet::contents::manage::pet_deck::list::contents
