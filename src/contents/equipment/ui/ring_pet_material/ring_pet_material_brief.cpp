/*
 * Shows the ring pet material's picture, name, owned count and two fixed texts in a popup. The
 * layout and the fixed texts are set once in init_contents, while refresh fills in what comes from
 * the material store: picture, title and count. After the base show succeeds, show runs refresh,
 * so the count is current each time the window is shown.
 */
#include "contents/equipment/ui/ring_pet_material/ring_pet_material_brief.h"

#include <string>

#include "contents/equipment/logic/ring_pet/material/ring_pet_material_info_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "platform/display/image.h"
#include "platform/display/text_field.h"
#include "ui/common/pic/pic.h"
#include "ui/popup/gpu/popup_kind_registry.h"
#include "ui/popups/popups_util.h"
#include "ui/util/gpu/util.h"

namespace vesk::contents::equipment::ui::ring_pet_material {

using kit = ::vesk::ui::util::gpu::util;
using texts = ::vesk::ui::popups::popups_util;
using ::vesk::logic::lang::lang_enum;
using material_store = logic::ring_pet::material::ring_pet_material_info_manager;

namespace {
constexpr double SLOT = 96;
constexpr double SLOT_Y = 62;
}  // namespace

ring_pet_material_brief::ring_pet_material_brief(int in_type, bool in_is_auto_remove)
    : screen_popup(in_type, in_is_auto_remove, "ingredient_brief", "contents/ingredient_brief/") {}

ring_pet_material_brief::~ring_pet_material_brief() = default;

void ring_pet_material_brief::init_contents() {
  init_group();
  // The frame starts with an empty title, which refresh fills with the material's name.
  build_frame(WIDTH, HEIGHT, "");
  auto* g = group_.get();
  // Centres the slot: (520 - 96) / 2 = 212.
  const double slot_x = (WIDTH - SLOT) / 2;
  img_slot_ = kit::init_img(g, atlas_, "slot", slot_x, SLOT_Y);
  texts::fit_placeholder(img_slot_.get(), atlas_, SLOT, SLOT);
  pic_ = ::vesk::ui::common::pic::pic::create();
  // A starting place only; refresh centres the picture once its texture gives it a size.
  pic_->set_position(slot_x, SLOT_Y);
  g->add_child(pic_);
  const std::string font = texts::font();
  // The texts are stacked below the slot, which ends at 62 + 96 = 158. The count starts at 168,
  // the description at 208 and the way to get the material at 288, whose height of 90 ends at 378,
  // within the window's 420.
  txt_count_ = kit::init_text(g, 20, SLOT_Y + SLOT + 10, WIDTH - 40, 30, 20, 0xFFE08A, font, "center", "center");
  txt_desc_ = kit::init_text(g, 30, SLOT_Y + SLOT + 50, WIDTH - 60, 70, 18, 0xFFFFFF, font, "center", "center");
  kit::set_text(txt_desc_.get(), texts::text(lang_enum::RING_PET_MATERIAL_DESC));
  txt_take_way_ = kit::init_text(g, 30, SLOT_Y + SLOT + 130, WIDTH - 60, 90, 17, 0xB8C8E0, font, "center", "center");
  kit::set_text(txt_take_way_.get(), texts::text(lang_enum::RING_PET_MATERIAL_TAKE_WAY));
  complete_init();
}

bool ring_pet_material_brief::show(const std::any& in_arg) {
  if (!screen_popup::show(in_arg)) return false;
  return refresh();
}

bool ring_pet_material_brief::refresh() {
  // Before the contents are built there is nothing to draw into, and this counts as success, so
  // show does not fail for it.
  if (!is_built()) return true;
  auto& store = material_store::getInstance();
  // Without a texture the picture keeps what it had, and the title and count are still updated.
  if (auto tex = store.get_pic_tex(); tex && pic_) {
    (void)pic_->set_pic_using_texture(tex);
    // Centres the picture in the slot at its own size, so the texture must be set first. One of 80
    // by 80 lands at x (520 - 80) / 2 = 220 and y 62 + (96 - 80) / 2 = 70.
    pic_->set_position((WIDTH - pic_->width()) / 2, SLOT_Y + (SLOT - pic_->height()) / 2);
  }
  kit::set_text(txt_title().get(), store.str_name());
  kit::set_text(
      txt_count_.get(),
      ::vesk::logic::lang::lang_manager::fill(
          texts::text(lang_enum::HAVE_COUNT),
          {texts::thousands(store.get_count(logic::ring_pet::material::ring_pet_material_enum::TYPE_NORMAL))}));
  return true;
}

// A second call returns at once. The members are replaced by what the clear calls return before
// the base class disposes the rest of the window.
void ring_pet_material_brief::dispose() {
  if (is_disposed()) return;
  img_slot_ = kit::clear_img(img_slot_, false);
  pic_ = kit::clear_sprite(pic_);
  txt_count_ = kit::clear_text(txt_count_);
  txt_desc_ = kit::clear_text(txt_desc_);
  txt_take_way_ = kit::clear_text(txt_take_way_);
  screen_popup::dispose();
}

// Its popup kind: the window's maker, layer, own atlas and options.
VESK_POPUP_WINDOW(POPUP_RING_PET_MATERIAL_BRIEF, .make = make_window<ring_pet_material_brief>, .layer = 9,
                  .atlas_file = "ingredient_brief", .atlas_folder = "contents/ingredient_brief/")

}  // namespace vesk::contents::equipment::ui::ring_pet_material
