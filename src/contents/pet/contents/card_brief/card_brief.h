#pragma once
// The brief pet card: one pet, owned or not, without growth controls (name with job and
// card count, the animated model, stars, skill, star abilities, position/range/type
// line) and one bottom button by mode: add to a party (show), choose this pet (choice)
// or pick it for a trade (trade). Embedded by the brief card, pick result and choice card
// popups, which hear its "event_hide", "stat_click" and "ring_pet_overview_click".
#include <any>
#include <cstdint>
#include <functional>
#include <memory>

#include "common_lib/popup/popup_enums.h"
#include "contents/pet/contents/card/obj/card_face.h"

namespace vesk::platform {
class image;
class texture_atlas;
}  // namespace vesk::platform
namespace vesk::ui::util::gpu {
class text_button;
}

namespace vesk::contents::pet::contents::card_brief {

class card_brief : public card::obj::card_face {
 public:
  static constexpr int TYPE_SHOW = 0;
  static constexpr int TYPE_CHOICE = 1;
  static constexpr int TYPE_CHOICE_FOR_TRADE = 2;
  static constexpr const char* EVENT_PET_CHOICE = "pet_choice";
  static constexpr const char* EVENT_PET_CHOICE_FOR_TRADE = "pet_choice_for_trade";
  static constexpr double WIDTH = 470;
  static constexpr double HEIGHT = 700;
  static constexpr double MODEL_BOTTOM_Y = 230;
  // The window the party button opens: the pet window, set to put this pet in the current
  // party; the name its window joins the button by, which the button's tap runs.
  static constexpr unsigned PARTY_OPENS = ::vesk::common_lib::popup::popup_enums::POPUP_PET_MANAGE;
  static constexpr const char* PARTY_JOIN = "party";

  static std::shared_ptr<card_brief> create(const std::shared_ptr<platform::texture_atlas>& in_atlas,
                                            int in_type = TYPE_SHOW);
  // False for no pet record; in_info is the owned record or null.
  bool set_info(const ::vesk::obj::pet::logic::data::pet_data* in_data,
                const ::vesk::obj::pet::logic::info::pet_info* in_info);

  // Runs the window's party join; once it went on to the pet window, plays the click, hides
  // the card and moves the pet tutorials on.
  void on_party();
  // The party join's argument and step: the pet window's member change of this pet, refused
  // with a message while the current stage is an expedition's.
  std::any party_arg() const;
  void party_step(const std::function<void()>& in_show);
  void on_choice();
  void on_trade();

  int type() const { return type_; }
  bool is_choice_made() const { return is_choice_made_; }
  double height() const;
  double card_width() const;
  // The party button (show mode only); the tutorial points at it.
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_party() const;
  const std::shared_ptr<::vesk::ui::util::gpu::text_button>& btn_bottom() const { return btn_bottom_; }
  void dispose() override;

 protected:
  explicit card_brief(int in_type) : type_(in_type) {}

 private:
  bool party_went_on_ = false;
  void build(const std::shared_ptr<platform::texture_atlas>& in_atlas);

  int type_;
  bool is_choice_made_ = false;
  std::shared_ptr<platform::image> img_bg_;
  std::shared_ptr<platform::image> img_overlay_;
  std::shared_ptr<platform::image> img_circle_;
  std::shared_ptr<::vesk::ui::util::gpu::text_button> btn_bottom_;
};

}  // namespace vesk::contents::pet::contents::card_brief
