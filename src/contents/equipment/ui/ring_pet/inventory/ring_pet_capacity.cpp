#include "contents/equipment/ui/ring_pet/inventory/ring_pet_capacity.h"

#include <string>

#include "contents/equipment/logic/ring_pet/info/ring_pet_info_manager.h"
#include "contents/equipment/logic/ring_pet/ring_pet_enum.h"
#include "contents/equipment/logic/ring_pet/ring_pet_manager.h"
#include "logic/game/UserCurrency.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "platform/display/text_field.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::ring_pet::inventory {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_enum;
namespace rp = ::vesk::contents::equipment::logic::ring_pet;

std::shared_ptr<ring_pet_capacity> ring_pet_capacity::create(const std::shared_ptr<platform::texture>& in_bg_tex,
                                                             const std::shared_ptr<platform::texture>& in_btn_tex) {
  auto widget = platform::make_node<ring_pet_capacity>();
  widget->construct(in_bg_tex, in_btn_tex);
  return widget;
}

bool ring_pet_capacity::set_text() {
  const auto& manager = rp::ring_pet_manager::getInstance();
  return kit::set_text(txt_count().get(), ::vesk::logic::lang::lang_manager::fill(
                                              "{0}/{1}", {std::to_string(manager.inventory_obj_count()),
                                                          std::to_string(manager.inventory_max_count())}));
}

bool ring_pet_capacity::is_already_max() const {
  return rp::ring_pet_manager::getInstance().inventory_max_count() >= rp::ring_pet_enum::MAX_COUNT;
}

bool ring_pet_capacity::show_add_max_confirm_popup() {
  if (is_already_max()) return false;
  const int32_t cost = rp::ring_pet_manager::getInstance().get_add_max_count_cost();
  const std::string msg = ::vesk::logic::lang::lang_manager::fill(
      texts::text(lang_enum::EQUIPMENT_INVEN_SLOT_ADD_CONFIRM),
      {::vesk::logic::game::UserCurrency::thousandsSeperate(cost), std::to_string(rp::ring_pet_enum::ADD_MAX_COUNT)});
  return ::vesk::ui::popup::gpu::popup_manager::getInstance().show_common_confirm_popup(
      texts::text(lang_enum::CONFIRM), msg, [] { (void)rp::ring_pet_manager::getInstance().add_max_count(); }, true);
}

platform::listener_handle ring_pet_capacity::listen_purchase() {
  std::weak_ptr<display_object> weak = weak_from_this();
  return platform::listen(rp::ring_pet_manager::getInstance(), rp::ring_pet_manager::EVENT_BUY_ADD_MAX,
                          [weak](const platform::common_event& e) {
                            auto self = std::static_pointer_cast<ring_pet_capacity>(weak.lock());
                            if (self && !self->is_disposed()) self->onRefresh(e);
                          });
}

}  // namespace vesk::contents::equipment::ui::ring_pet::inventory
