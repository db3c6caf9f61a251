/*
 * Shows one hall of fame record as a row of three texts. set_info() only stores the record and
 * refresh() writes it out, so new data stays unseen until a refresh follows. clear() drops both
 * the texts and the record.
 */
#include "contents/pvp/ui/pvp_select/pvp_normal/hall_of_fame/list/item.h"

#include "contents/pvp/logic/data/pvp_lists.h"
#include "contents/pvp/ui/pvp_select/pvp_select_util.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::pvp::ui::pvp_select::pvp_normal::hall_of_fame::list {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_enum;

void item::init() {
  auto* l = layer_.get();
  img_bg_ = pvp_select_util::img(l, atlas_, "pvp_ranking/list", 0, 0, WIDTH, HEIGHT);
  const std::string font = texts::font();
  // The three columns leave 10 units between them: 0 to 80, 90 to 285 and 295 to 415.
  txt_kind_ = kit::init_text(l, 0, 0, 80, HEIGHT, 20, 0xFFFFFF, font, "center", "center", true);
  txt_name_ = kit::init_text(l, 90, 0, 195, HEIGHT, 18, 0xFFFFFF, font, "left", "center", true);
  txt_score_ = kit::init_text(l, 295, 0, 120, HEIGHT, 18, 0xFFFFFF, font, "right", "center");
  (void)refresh();
}

bool item::set_info(const std::any& in_data) {
  // This form of any_cast returns null on a type mismatch instead of throwing. The value must be
  // exactly this shared_ptr type; a wrong type or a null record is refused and the earlier record
  // stays.
  const auto* data = std::any_cast<std::shared_ptr<logic::data::pvp_hall_of_fame_data>>(&in_data);
  if (!data || !*data) return false;
  data_ = *data;
  return true;
}

bool item::refresh() {
  // txt_kind_ stands for all three texts, as init() makes them together and clear() drops them
  // together. This also makes the refresh at the end of init() harmless when no record is set yet.
  if (!data_ || !txt_kind_) return false;
  kit::set_text(txt_kind_.get(), pvp_select_util::text(lang_enum::PERIOD) + " " + std::to_string(data_->period));
  kit::set_text(txt_score_.get(),
                ::vesk::logic::lang::lang_manager::fill(pvp_select_util::text(lang_enum::SCORE),
                                                        {texts::thousands(static_cast<long long>(data_->score))}));
  return refresh_name();
}

// Tests data_ itself because it can be called apart from refresh().
bool item::refresh_name() { return data_ && kit::set_text(txt_name_.get(), data_->name); }

bool item::clear() {
  img_bg_ = kit::clear_img(img_bg_);
  txt_kind_ = kit::clear_text(txt_kind_);
  txt_name_ = kit::clear_text(txt_name_);
  txt_score_ = kit::clear_text(txt_score_);
  data_.reset();
  return list_item::clear();
}

}  // namespace vesk::contents::pvp::ui::pvp_select::pvp_normal::hall_of_fame::list
