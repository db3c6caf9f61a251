/*
 * Shows a ranking entry by passing it on to a contents_rank, which does the drawing. set_info only
 * stores the entry, and refresh must follow to make it visible.
 */
#include "contents/pvp/ui/pvp_select/pvp_normal/ranking/list/item.h"

#include "contents/pvp/logic/data/pvp_lists.h"
#include "contents/pvp/ui/pvp_select/pvp_normal/obj/contents_rank.h"
#include "logic/lang/lang_enum.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pvp::ui::pvp_select::pvp_normal::ranking::list {

void item::init() {
  row_ =
      obj::contents_rank::create(atlas_, ::vesk::ui::popups::popups_util::text(::vesk::logic::lang::lang_enum::SCORE));
  layer_->add_child(row_);
  (void)refresh();
}

bool item::set_info(const std::any& in_data) {
  // The pointer form of any_cast yields null on another type instead of throwing. A wrong or null
  // entry returns false and leaves the earlier one in place.
  const auto* data = std::any_cast<std::shared_ptr<logic::data::pvp_ranking_data>>(&in_data);
  if (!data || !*data) return false;
  data_ = *data;
  return true;
}

// The entry may still be null here, as when init refreshes a row that was given none, and the null
// is passed on.
bool item::refresh() { return row_ && row_->set_info(data_.get(), atlas_); }

// The uid goes along with the name, so the row is told whose name it is.
bool item::refresh_name() { return row_ && data_ && row_->refresh_name(data_->uid, data_->name); }

bool item::clear() {
  row_ = ::vesk::ui::util::gpu::util::clear_sprite(row_);
  data_.reset();
  return list_item::clear();
}

double item::width() const { return obj::contents_rank::WIDTH; }
double item::height() const { return obj::contents_rank::HEIGHT; }

}  // namespace vesk::contents::pvp::ui::pvp_select::pvp_normal::ranking::list
