/*
 * Ties one player's shared ranking record to the board row that draws it. set_info only stores the
 * record, init creates the row sprite once there is a layer, and refresh draws the one into the
 * other; until both exist, refresh returns false.
 */
#include "contents/ranking/ui/board/list/item.h"

#include <utility>

#include "contents/ranking/logic/ranking_list.h"
#include "contents/ranking/ui/obj/contents_rank.h"
#include "platform/display/display_object_container.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::ranking::ui::board::list {

item::item(std::shared_ptr<platform::texture_atlas> in_atlas, ::vesk::ui::gpu::list::list* in_owner,
           std::string in_str_stage, int in_party_count)
    : sized_list_item(std::move(in_atlas), in_owner),
      str_stage_(std::move(in_str_stage)),
      party_count_(in_party_count) {}

void item::init() {
  // Keeps an existing row sprite, so a repeated init does not add a second one to the layer.
  if (contents_ || !layer_) return;
  contents_ = obj::contents_rank::create(atlas_, str_stage_, party_count_);
  layer_->add_child(contents_);
}

bool item::set_info(const std::any& in_data) {
  const auto* row = std::any_cast<std::shared_ptr<logic::ranking_data>>(&in_data);
  if (!row || !*row) return false;
  data_ = *row;
  return true;
}

bool item::refresh() {
  // During a strong auto move the drawing is skipped but the record is kept, so a later refresh
  // can still draw it.
  if (!data_ || !contents_ || is_strong_auto_move()) return false;
  return contents_->set_info(data_, atlas_);
}

bool item::refresh_name() {
  if (!data_ || !contents_) return false;
  return contents_->refresh_name(data_->uid, data_->name);
}

bool item::reset_for_moving() { return contents_ ? contents_->reset_party_loading() : false; }

bool item::clear() {
  contents_ = ::vesk::ui::util::gpu::util::clear_sprite(contents_);
  data_.reset();
  return list_item::clear();
}

}  // namespace vesk::contents::ranking::ui::board::list
