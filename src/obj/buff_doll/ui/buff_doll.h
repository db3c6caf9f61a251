#pragma once
// The buff doll that now and then stands on the battle field ahead of the party (layer
// slot 4 of the battle scene). It offers a gold or knight doll the player does not own;
// a tap opens the advert offer (popup 41); once the buff doll advert is rewarded the
// figure vanishes and the new doll's detail (popup 42) opens. Owned by its battle stage.
#include <cstdint>
#include <memory>

#include "platform/core/event_dispatcher.h"
#include "platform/display/display_object_container.h"

namespace vesk::platform {
class button;
}

namespace vesk::obj::buff_doll::ui {

class deco_buff_doll;

class buff_doll : public platform::display_object_container {
 public:
  static constexpr int STATE_IDLE = 0;
  static constexpr int STATE_AD_COMPLETE = 2;
  static constexpr int AD_TYPE_BUFF_DOLL = 3;

  static std::shared_ptr<buff_doll> create();
  ~buff_doll() override;

  // Picks a kind the player does not own and shows the doll; false when none is left.
  bool show();
  void hide();
  // Not shown since, and hidden.
  bool reset();
  // Only while visible: moves it by in_distance along x.
  bool move(double in_distance);
  void on_tap();
  bool did_show() const { return did_show_; }
  int state() const { return state_; }
  int type() const { return type_; }
  const std::shared_ptr<deco_buff_doll>& deco() const { return deco_; }
  void dispose() override;

 protected:
  buff_doll() = default;

 private:
  void init();
  void on_ad_complete(const platform::common_event& in_event);

  std::shared_ptr<platform::button> btn_;
  std::shared_ptr<deco_buff_doll> deco_;
  platform::listener_handle ad_listener_;
  platform::listener_handle hide_listener_;
  bool did_show_ = false;
  int state_ = STATE_IDLE;
  int type_ = -1;
};

}  // namespace vesk::obj::buff_doll::ui
