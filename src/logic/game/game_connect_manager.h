#pragma once
// The basic-info batch sent after each server login (counting its outstanding answers
// and announcing when all are in), the rebirth buff query and three one-off corrections
// ordered by the server: the hero rebirth point reset, the infinity tower restore and
// the pet deck refund. Process-wide; reset() clears the batch.
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/event_dispatcher.h"

namespace vesk::logic::game {

class game_connect_manager : public platform::event_dispatcher {
 public:
  static constexpr const char* EVENT_RECEIVED_BASIC_INFO_PACKET = "event_received_basic_info_packet";
  // The kinds under which the server's two corrections are held until the account's copy holds
  // them (handed_once); the features that own the records join them.
  static constexpr const char* REBIRTH_POINT_RESET_KIND = "rebirth point reset";
  static constexpr const char* TOWER_RESTORE_KIND = "infinity tower restore";

  static game_connect_manager& getInstance();

  bool send_basic_info_req();
  bool add_send_basic_packet_count();
  bool sub_send_basic_packet_count();
  void reset();

  bool rebirth_buff_enable();
  bool hero_rebirth_point_reset();
  bool infinity_tower_restore();
  bool pet_deck_refund();

  // Sends the event on the manager; without a payload an empty record is sent.
  void dispatch_event(const std::string& in_name, std::any in_payload = {});

  bool did_send_basic_info() const { return did_send_basic_info_; }
  int32_t send_packet_count() const { return send_packet_count_; }
  bool is_received_basic_info_packet() const { return is_received_basic_info_packet_; }

  // Answer handlers (the request callbacks; public for the tests of the answer rules).
  void on_rebirth_buff(const std::vector<std::string>& in_answer);
  void on_hero_rebirth_point_reset(const std::vector<std::string>& in_answer);
  void on_infinity_tower_restore(const std::vector<std::string>& in_answer);
  void on_pet_deck_refund(const std::vector<std::string>& in_answer);

  void clear();

 private:
  game_connect_manager();

  bool did_send_basic_info_ = false;
  int32_t send_packet_count_ = 0;
  bool is_received_basic_info_packet_ = false;
};

}  // namespace vesk::logic::game
