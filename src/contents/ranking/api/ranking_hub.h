#pragma once
// The event hub of every paged server list (the ranking boards and the arena's lists):
// each reply goes out with its whole "|"-separated field list (header included) as the
// payload (std::vector<std::string>), heard by the list on screen. Provided by the
// ranking feature's installer; the null stand-in sends nothing.
#include <string>
#include <vector>

#include "logic/services/service_slot.h"
#include "platform/core/event_dispatcher.h"

namespace vesk::contents::ranking::api {

class ranking_hub {
 public:
  static constexpr int RANKING_COUNT_IN_PERIOD = 20;
  static constexpr const char* EVENT_RANKING_ADD = "ranking_add";
  static constexpr const char* EVENT_RANKING_USERS_NAME_SET = "ranking_users_name_set";
  static constexpr const char* EVENT_RANKING_MY_RECORD_SET = "ranking_my_record_set";

  virtual ~ranking_hub() = default;
  // The sender the lists listen to.
  virtual platform::event_dispatcher& events() = 0;
  // Each sends its event with the field list; false for an empty list or when unheard.
  virtual bool dispatch_ranking_add(const std::vector<std::string>& in_fields) = 0;
  virtual bool dispatch_users_name_set(const std::vector<std::string>& in_fields) = 0;
  virtual bool dispatch_my_record_set(const std::vector<std::string>& in_fields) = 0;
  // Asks the server for the names of these user ids (one request); false for none.
  virtual bool users_name_get(const std::vector<std::string>& in_ids) = 0;
};

class null_ranking_hub : public ranking_hub {
 public:
  platform::event_dispatcher& events() override { return events_; }
  bool dispatch_ranking_add(const std::vector<std::string>&) override { return false; }
  bool dispatch_users_name_set(const std::vector<std::string>&) override { return false; }
  bool dispatch_my_record_set(const std::vector<std::string>&) override { return false; }
  bool users_name_get(const std::vector<std::string>&) override { return false; }

 private:
  platform::event_dispatcher events_;
};

}  // namespace vesk::contents::ranking::api

VESK_FEATURE_SLOT(vesk::contents::ranking::api, ranking_hub, hub, "contents/ranking/ranking_installer.h")
