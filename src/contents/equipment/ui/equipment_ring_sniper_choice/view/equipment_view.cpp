/*
 * Shows the ring chosen in the other pane, with its pet, the price and the buy and close buttons,
 * and leads a purchase through its confirmation. The shown equipment index is the state everything
 * else works from: bound_pet derives the pet from it, and purchase passes it to the equipment
 * manager. A buy press goes from click_buy to the confirm popup and from there to purchase. The
 * close button does not hide anything itself but sends EVENT_HIDE to whoever listens.
 */
#include "contents/equipment/ui/equipment_ring_sniper_choice/view/equipment_view.h"

#include "contents/equipment/logic/equipment_manager.h"
#include "contents/equipment/ui/contents/equipment_content_not_have.h"
#include "contents/equipment/ui/screen_text.h"
#include "logic/converter/converter_equipment_sniper_pet_manager.h"
#include "logic/services/shop_service.h"
#include "obj/pet/logic/pet_manager.h"
#include "platform/core/weak_call.h"
#include "platform/display/button.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "platform/display/texture_atlas.h"
#include "ui/common/blood_tear/blood_tear_count.h"
#include "ui/common/blood_tear/btn_buy.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::equipment_ring_sniper_choice::view {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using converter = ::vesk::logic::converter::converter_equipment_sniper_pet_manager;
using card_view = contents::equipment_content_not_have;
using balance = ::vesk::ui::common::blood_tear::blood_tear_count;
using price_button = ::vesk::ui::common::blood_tear::btn_buy;

namespace {
constexpr double PAD = 16;
// The column beside the card.
constexpr double COL_X = card_view::WIDTH + PAD;
// What is left of the pane's 600 after the card, the gap of 16 beside it and a right margin of 16,
// so a wider card narrows this column by the same amount.
constexpr double COL_W = equipment_view::WIDTH - COL_X - PAD;
constexpr double PET = 73;
constexpr double CLOSE = 40;
constexpr double SNIPER_STAT_SPACING = 22;
constexpr double SNIPER_STAT_TEXT_SIZE = 16;
}  // namespace

std::shared_ptr<equipment_view> equipment_view::create(const std::shared_ptr<platform::texture_atlas>& in_atlas) {
  auto out = platform::make_node<equipment_view>(in_atlas);
  // Runs after make_node rather than in the constructor, because build calls shared_from_this,
  // which needs a shared_ptr that already owns the pane.
  out->build();
  return out;
}

void equipment_view::build() {
  img_bg_ = kit::init_img(this, atlas_, "equipment_info/bg", 0, 0);
  texts::fit_placeholder(img_bg_.get(), atlas_, WIDTH, HEIGHT);
  // Tighter rows and smaller stat texts than the other cards, to fit the pane.
  card_ = card_view::create(atlas_, SNIPER_STAT_SPACING, SNIPER_STAT_TEXT_SIZE);
  add_child(card_);
  (void)card_->set_title(screen_text::text("RING_SNIPER_SUMMON"));
  // A plain square of 73 holds the place until set_info has a pet picture to put there.
  img_pet_ = kit::init_img_using_texture(
      this, kit::solid_texture(static_cast<int>(PET), static_cast<int>(PET), 0x3A3F55), COL_X + (COL_W - PET) / 2, 80);
  txt_desc_ = kit::init_text(this, COL_X, 170, COL_W, 120, 17, 0xFFFFFF, texts::font(), "center", "top", true);
  // The balance follows the wallet by itself; a touch on it opens the blood tear detail
  // through the window's join.
  blood_tear_ = balance::create(atlas_ ? atlas_->get_texture("goods_bg") : nullptr);
  blood_tear_->set_position(static_cast<float>(COL_X + (COL_W - balance::WIDTH) / 2), 420);
  add_child(blood_tear_);
  // The buttons are children of this pane; their callbacks hold it weakly so that parent and child
  // do not keep each other alive.
  std::weak_ptr<equipment_view> weak = std::static_pointer_cast<equipment_view>(shared_from_this());
  btn_buy_ = price_button::create(atlas_ ? atlas_->get_texture("btn_reset") : nullptr);
  btn_buy_->set_position(static_cast<float>(COL_X + (COL_W - price_button::WIDTH) / 2),
                         static_cast<float>(HEIGHT - price_button::HEIGHT - 30));
  add_child(btn_buy_);
  buy_listener_ = platform::listen(
      *btn_buy_, price_button::EVENT_CLICK,
      platform::weak_call(weak, [](equipment_view& in_self, const platform::common_event&) { in_self.click_buy(); }));
  btn_close_ =
      kit::init_btn_using_texture(this, texts::common_texture("btn/btn_close6_24"), nullptr,
                                  platform::weak_call(weak,
                                                      [](equipment_view& in_self, const platform::common_event&) {
                                                        texts::play_click();
                                                        in_self.dispatch_event_with(EVENT_HIDE, 0);
                                                      }),
                                  WIDTH - CLOSE - 8, 8, true);
  // A width below 1 means the button has no picture to take its size from. It gets 40 by 40, the
  // size its position at x = 600 - 40 - 8 = 552 was worked out for.
  if (btn_close_ && btn_close_->width() < 1) {
    btn_close_->set_width(CLOSE);
    btn_close_->set_height(CLOSE);
  }
}

// Gives -1 both when no ring is shown and, through the converter, when it has no pet for the ring;
// callers test for a negative value.
int32_t equipment_view::bound_pet() const {
  return equipment_index_ < 0 ? -1 : converter::getInstance().get_pet_index(equipment_index_);
}

bool equipment_view::set_info(int32_t in_equipment_index) {
  // The price is looked up before anything changes, so that a missing goods record leaves the old
  // ring, text and price standing together.
  const auto cost = ::vesk::logic::services::shop().calc_product_cost_info(GOODS_TYPE);
  if (!cost) return false;
  equipment_index_ = in_equipment_index;
  if (in_equipment_index >= 0) (void)card_->set_info(in_equipment_index, -1, -1, -1);
  const int32_t pet = bound_pet();
  auto& pets = obj::pet::logic::pet_manager::getInstance();
  // With index -1 there is no pet to name, so the line is hidden, while the price and the balance
  // below are still brought up to date.
  kit::set_visible(txt_desc_.get(), pet >= 0);
  if (pet >= 0) {
    kit::set_text(txt_desc_.get(),
                  screen_text::fill(screen_text::text("RING_SNIPER_CHOICE_DESC"), {pets.str_name(pet)}));
    if (auto tex = pets.get_pic_tex(pet)) {
      img_pet_->set_texture(tex);
      // The size is set again after the texture, so that a picture of any size ends up 73 by 73 in
      // the column.
      img_pet_->set_width(static_cast<float>(PET));
      img_pet_->set_height(static_cast<float>(PET));
    }
  }
  btn_buy_->set_price(cost->second);
  (void)blood_tear_->refresh();
  return true;
}

bool equipment_view::click_buy() {
  const int32_t pet = bound_pet();
  // Without a bound pet the confirm text would have no name to fill in, so the press ends before
  // the click sound and the popup.
  if (pet < 0) return false;
  texts::play_click();
  std::weak_ptr<equipment_view> weak = std::static_pointer_cast<equipment_view>(shared_from_this());
  return ::vesk::ui::popup::gpu::popup_manager::getInstance().show_common_confirm_popup(
      screen_text::text("CONFIRM"),
      screen_text::fill(screen_text::text("RING_SNIPER_CHOICE_CONFIRM"),
                        {obj::pet::logic::pet_manager::getInstance().str_name(pet)}),
      [weak] {
        // The confirm popup can outlast this pane. The callback therefore holds it weakly and also
        // checks for disposal, since a disposed pane may still be referenced elsewhere.
        if (auto s = weak.lock(); s && !s->is_disposed()) (void)s->purchase();
      },
      true);
}

int32_t equipment_view::purchase() {
  return logic::equipment_manager::getInstance().pick_ring_sniper_choice(equipment_index_);
}

void equipment_view::dispose() {
  if (is_disposed()) return;
  buy_listener_.reset();
  img_bg_ = kit::clear_img(img_bg_, false);
  card_ = kit::clear_sprite(card_);
  img_pet_ = kit::clear_img(img_pet_, true);
  txt_desc_ = kit::clear_text(txt_desc_);
  blood_tear_ = kit::clear_sprite(blood_tear_);
  btn_buy_ = kit::clear_sprite(btn_buy_);
  btn_close_ = kit::clear_btn(btn_close_);
  // Makes bound_pet return -1, so a late click_buy on the disposed pane stops at its first check.
  equipment_index_ = -1;
  display_object_container::dispose();
}

}  // namespace vesk::contents::equipment::ui::equipment_ring_sniper_choice::view
