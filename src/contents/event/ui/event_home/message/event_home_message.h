#pragma once
// The message-box page of the event window (tab 3): the messages the game server holds,
// each with its reward and a receive button. The page asks for the box on its first show
// and when the window refreshes it, and shows the answer that arrives while it is shown.
// A box that could not be read (offline, or the request dropped on the way) says so, and
// the page asks again when the game is back online or the page is shown again.
// Receiving deletes the message on the server first and pays it once the server agreed.
#include <memory>
#include <vector>

#include "contents/event/logic/message_data.h"
#include "contents/event/ui/event_home/rows/rows_page.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::platform {
class text_field;
}

namespace vesk::contents::event::ui::event_home::message {

class event_home_message : public rows::rows_page {
 public:
  static constexpr int TYPE = 3;
  static constexpr double ROW_HEIGHT = 110;
  static std::shared_ptr<event_home_message> create(const std::shared_ptr<platform::texture_atlas>& in_atlas);
  bool refresh() override;
  void show() override;
  const std::vector<logic::message_data>& messages() const { return messages_; }
  const std::shared_ptr<platform::text_field>& txt_empty() const { return txt_empty_; }
  void dispose() override;

 protected:
  explicit event_home_message(std::shared_ptr<platform::texture_atlas> in_atlas);
  void init() override;
  bool add_event() override;
  bool remove_event() override;

 private:
  void on_answer(const std::vector<std::string>& in_answer);
  // Empties the box and says why it is empty: in_text_key names the text (the box could
  // not be asked, or its answer was no list); the next show asks again.
  void show_unread(const char* in_text_key = "NETWORK_REQUIRED");
  std::vector<logic::message_data> messages_;
  std::shared_ptr<platform::text_field> txt_empty_;
  platform::listener_handle answer_listener_;
  platform::listener_handle failed_listener_;
  platform::listener_handle online_listener_;
  // The last read of the box did not get through: asked again when that can work.
  bool needs_ask_ = false;
};

}  // namespace vesk::contents::event::ui::event_home::message
