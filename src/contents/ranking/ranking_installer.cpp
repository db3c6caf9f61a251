/*
 * Connects the ranking protocol to the service registry through two adapters. One passes record
 * uploads from other features to ranking_connect_manager; the other is the hub that turns server
 * replies into events. The two sides call each other: the connect manager dispatches its answers
 * through the hub, and the hub sends name requests back through the connect manager.
 */
#include "contents/ranking/ranking_installer.h"

#include <memory>

#include "contents/ranking/api/ranking_hub.h"
#include "contents/ranking/logic/ranking_connect_manager.h"
#include "contents/ranking/ui/ranking.h"
#include "logic/services/ranking_service.h"
#include "logic/services/registry.h"
#include "logic/services/start_up.h"

namespace vesk::contents::ranking {

namespace {

logic::ranking_connect_manager& connect() { return logic::ranking_connect_manager::getInstance(); }

// Holds no state or checks: each call ends in record_set with its board's kind, and false means
// the upload was refused or not sent.
struct records : ::vesk::logic::services::ranking_service {
  bool ranking_infinity_set(int32_t in_stage) override { return connect().ranking_infinity_set(in_stage); }
  bool ranking_story_set(int32_t in_stage) override { return connect().ranking_story_set(in_stage); }
  bool ranking_rebirth_stone_set(double in_total) override { return connect().ranking_rebirth_stone_set(in_total); }
  bool ranking_infinity_tower_set(int32_t in_floor) override { return connect().ranking_infinity_tower_set(in_floor); }
  bool ranking_time_attack_set(int32_t in_distance) override { return connect().ranking_time_attack_set(in_distance); }
};

// ranking_manager: the hub of every paged server list.
struct ranking_manager : api::ranking_hub {
  platform::event_dispatcher& events() override { return events_; }
  bool dispatch_ranking_add(const std::vector<std::string>& in_fields) override {
    return send(EVENT_RANKING_ADD, in_fields);
  }
  bool dispatch_users_name_set(const std::vector<std::string>& in_fields) override {
    return send(EVENT_RANKING_USERS_NAME_SET, in_fields);
  }
  bool dispatch_my_record_set(const std::vector<std::string>& in_fields) override {
    return send(EVENT_RANKING_MY_RECORD_SET, in_fields);
  }
  // Lets ranking_list ask for names through the hub interface without knowing the connect manager.
  // The reply comes back through dispatch_users_name_set.
  bool users_name_get(const std::vector<std::string>& in_ids) override { return connect().users_name_get(in_ids); }

 private:
  bool send(const char* in_name, const std::vector<std::string>& in_fields) {
    // An empty list is stopped here, so listeners can count on at least the header field being
    // present.
    if (in_fields.empty()) return false;
    return events_.dispatch_event_with(in_name, in_fields);
  }
  // The boards listen on this one dispatcher, so an event reaches listeners of other boards too;
  // they have to filter by answer_kind().
  platform::event_dispatcher events_;
};

}  // namespace

void ranking_installer::install_providers() {
  namespace services = ::vesk::logic::services;
  services::registry::install<services::ranking_service>(std::make_shared<records>());
  services::registry::install<api::ranking_hub>(std::make_shared<ranking_manager>());
}

// Puts the installer on the start-up list, so the hub and the upload service are in place without
// a feature calling it directly.
VESK_START_UP(providers, ranking, &ranking_installer::install_providers)

}  // namespace vesk::contents::ranking
