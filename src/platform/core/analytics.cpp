/*
 * Records page views and events in a bounded in-memory queue and, once a folder is set, as
 * tab-separated lines appended to a log file. track_page and track_event each build a hit and pass
 * it to record(), which stamps the time, writes the line and then trims the queue. Until
 * set_log_path is called, and again after clear(), hits stay in memory only.
 */
#include "platform/core/analytics.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/core/clock.h"
#include "platform/core/reset_registry.h"
#include "platform/core/trace.h"

namespace vesk::platform {

namespace {

// One hit is one line: tabs and line breaks inside the texts are escaped so a text
// can never split or shift the columns.
std::string escape_field(const std::string& in_text) {
  std::string out;
  out.reserve(in_text.size());
  for (char c : in_text) {
    switch (c) {
      // Doubling the backslash keeps the escapes reversible: a real tab becomes \t, while a typed
      // backslash followed by t becomes \\t.
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        out.push_back(c);
    }
  }
  return out;
}

std::string log_line(const analytics_hit& in_hit) {
  std::string line = std::to_string(in_hit.epoch_ms);
  if (in_hit.kind == analytics_hit::kind_enum::page_view) {
    line += "\tpageview\t" + escape_field(in_hit.page);
  } else {
    // A negative value leaves the last column empty, so the number of columns stays the same; 0 is
    // written as 0.
    line += "\tevent\t" + escape_field(in_hit.category) + "\t" + escape_field(in_hit.action) + "\t" +
            escape_field(in_hit.label) + "\t" + (in_hit.value >= 0 ? std::to_string(in_hit.value) : std::string());
  }
  return line;
}

}  // namespace

analytics_client& analytics_client::getInstance() {
  static analytics_client instance;
  // Initialising this static joins the registry once, however often getInstance() is called.
  static const bool joined = reset_registry::join([] { instance.clear(); });
  (void)joined;
  return instance;
}

void analytics_client::set_log_path(const std::string& in_folder) {
  folder_ = in_folder;
  write_failed_ = false;
}

void analytics_client::track_page(const std::string& in_name) {
  analytics_hit hit;
  hit.kind = analytics_hit::kind_enum::page_view;
  hit.page = in_name;
  trace("analytics", "page view : " + in_name);
  record(std::move(hit));
}

void analytics_client::track_event(const std::string& in_category, const std::string& in_action,
                                   const std::string& in_label, long long in_value) {
  analytics_hit hit;
  hit.category = in_category;
  hit.action = in_action;
  hit.label = in_label;
  hit.value = in_value < 0 ? -1 : in_value;
  trace("analytics", "event. category : " + in_category + ", action : " + in_action + ", label : " + in_label +
                         ", value : " + std::to_string(hit.value));
  record(std::move(hit));
}

void analytics_client::record(analytics_hit in_hit) {
  in_hit.epoch_ms = current_clock().epoch_ms();
  if (!folder_.empty()) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // With an error code this call does not throw on a file system error; a folder that cannot be
    // made shows up below as a stream that fails to open.
    fs::create_directories(folder_, ec);
    std::ofstream out(fs::path(folder_) / LOG_FILE_NAME, std::ios::app | std::ios::binary);
    if (out) out << log_line(in_hit) << '\n';
    if (!out) {
      // Reported once per folder; the hit is still kept in memory.
      if (!write_failed_) trace_warning("analytics", "cannot write " + (fs::path(folder_) / LOG_FILE_NAME).string());
      write_failed_ = true;
    }
  }
  recent_.push_back(std::move(in_hit));
  while (recent_.size() > KEEP_HITS) recent_.pop_front();
}

void analytics_client::clear() {
  folder_.clear();
  recent_.clear();
  write_failed_ = false;
}

}  // namespace vesk::platform
