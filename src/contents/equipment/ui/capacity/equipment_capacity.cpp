#include "contents/equipment/ui/capacity/equipment_capacity.h"

#include <string>

#include "contents/equipment/logic/equipment_enum.h"
#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/logic/info/equipment_info_manager.h"
#include "logic/game/UserCurrency.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "platform/display/text_field.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::capacity {

using kit = vesk::ui::util::gpu::util;
using texts = vesk::ui::popups::popups_util;
using vesk::logic::lang::lang_enum;

std::shared_ptr<equipment_capacity> equipment_capacity::create(const std::shared_ptr<platform::texture>& in_bg_tex,
                                                               const std::shared_ptr<platform::texture>& in_btn_tex) {
  auto widget = platform::make_node<equipment_capacity>();
  widget->construct(in_bg_tex, in_btn_tex);
  return widget;
}

bool equipment_capacity::set_text() {
  const auto& inventory = logic::info::equipment_info_manager::getInstance();
  return kit::set_text(txt_count().get(),
                       vesk::logic::lang::lang_manager::fill(
                           "{0}/{1}", {std::to_string(inventory.total_size()), std::to_string(inventory.max_count())}));
}

bool equipment_capacity::is_already_max() const {
  return logic::info::equipment_info_manager::getInstance().max_count() >=
         static_cast<int32_t>(logic::equipment_enum::MAX_COUNT);
}

bool equipment_capacity::show_add_max_confirm_popup() {
  if (is_already_max()) return false;
  const int32_t cost = logic::equipment_manager::getInstance().get_add_max_count_cost();
  const std::string msg = vesk::logic::lang::lang_manager::fill(
      texts::text(lang_enum::EQUIPMENT_INVEN_SLOT_ADD_CONFIRM),
      {vesk::logic::game::UserCurrency::thousandsSeperate(cost), std::to_string(logic::equipment_enum::ADD_MAX_COUNT)});
  return vesk::ui::popup::gpu::popup_manager::getInstance().show_common_confirm_popup(
      texts::text(lang_enum::CONFIRM), msg, [] { (void)logic::equipment_manager::getInstance().add_max_count(); },
      true);
}

platform::listener_handle equipment_capacity::listen_purchase() {
  std::weak_ptr<display_object> weak = weak_from_this();
  return platform::listen(logic::equipment_manager::getInstance(), logic::equipment_manager::EVENT_BUY_ADD_MAX,
                          [weak](const platform::common_event& e) {
                            auto self = std::static_pointer_cast<equipment_capacity>(weak.lock());
                            if (self && !self->is_disposed()) self->onRefresh(e);
                          });
}

}  // namespace vesk::contents::equipment::ui::capacity
