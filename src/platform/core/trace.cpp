#include "platform/core/trace.h"

#include <cstdio>
#include <ctime>
#include <system_error>

#include "platform/core/clock.h"

namespace vesk::platform {

namespace {
bool g_enabled = false;
std::function<void(const std::string&)>& sink() {
  static std::function<void(const std::string&)> s;
  return s;
}

struct log_file {
  std::filesystem::path path;
  std::size_t max_bytes = LOG_FILE_MAX_BYTES;
  std::FILE* file = nullptr;
  std::size_t size = 0;
  bool lazy = false;
  ~log_file() { close(); }
  void close() {
    if (file) std::fclose(file);
    file = nullptr;
    size = 0;
  }
  bool open() {
    if (path.empty()) return false;
    file = std::fopen(path.c_str(), "ab");
    if (!file) return false;
    std::error_code ec;
    auto s = std::filesystem::file_size(path, ec);
    size = ec ? 0 : static_cast<std::size_t>(s);
    return true;
  }
  // The current file becomes "<name>.1" (replacing the older one) and a new one starts.
  void rotate() {
    close();
    std::error_code ec;
    std::filesystem::path old = path;
    old += ".1";
    std::filesystem::rename(path, old, ec);
    if (ec) std::filesystem::remove(path, ec);
    open();
  }
  void write(const std::string& in_line) {
    // A file made on its first line (the warnings file) opens here.
    if (!file && lazy && !open()) return;
    if (!file) return;
    if (size > 0 && size + in_line.size() + 1 > max_bytes) rotate();
    if (!file) return;
    std::fputs(in_line.c_str(), file);
    std::fputc('\n', file);
    // Flushed at once: the line must survive a crash that follows it.
    std::fflush(file);
    size += in_line.size() + 1;
  }
};

log_file& the_log() {
  static log_file f;
  return f;
}

log_file& the_warnings() {
  static log_file f;
  return f;
}

// The process clock's time: the wall clock, or a fast run's stepped clock, whose log
// then repeats with the run.
std::string utc_now() {
  const std::time_t now = static_cast<std::time_t>(current_clock().epoch_ms() / 1000);
  std::tm tm{};
  gmtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return buf;
}

void print(std::string_view in_tag, std::string_view in_text) {
  if (!g_enabled && !sink()) return;
  std::string line = "[";
  line.append(in_tag).append("] ").append(in_text);
  if (sink()) sink()(line);
  if (g_enabled) std::fprintf(stderr, "%s\n", line.c_str());
}

std::string log_line(const char* in_level, std::string_view in_tag, std::string_view in_text) {
  std::string line = utc_now();
  line.append(" ").append(in_level).append(" [").append(in_tag).append("] ").append(in_text);
  // One record per line: a newline inside the text would forge a second one.
  for (auto& c : line)
    if (c == '\n' || c == '\r') c = ' ';
  return line;
}

void append_to_log(const char* in_level, std::string_view in_tag, std::string_view in_text) {
  auto& f = the_log();
  if (!f.file) return;
  f.write(log_line(in_level, in_tag, in_text));
}

void logged(const char* in_level, std::string_view in_tag, std::string_view in_text) {
  print(in_tag, in_text);
  if (!the_log().file) return;
  const std::string line = log_line(in_level, in_tag, in_text);
  the_log().write(line);
  the_warnings().write(line);
}
}  // namespace

void set_trace_enabled(bool in_on) { g_enabled = in_on; }
bool trace_enabled() { return g_enabled; }

// Printed traces (the debug rows) are kept in the log file too, so a debug run leaves
// its record in one place, never on the game's screen.
void trace(std::string_view in_tag, std::string_view in_text) {
  print(in_tag, in_text);
  if (g_enabled) append_to_log("T", in_tag, in_text);
}

void trace_tagged_line(std::string_view in_line, std::string_view in_tag) {
  const auto end = in_line.find("] ");
  if (in_line.starts_with('[') && end != std::string_view::npos) {
    trace(in_line.substr(1, end - 1), in_line.substr(end + 2));
    return;
  }
  trace(in_tag, in_line);
}

void set_trace_sink(std::function<void(const std::string&)> in_sink) { sink() = std::move(in_sink); }

void trace_warning(std::string_view in_tag, std::string_view in_text) { logged("W", in_tag, in_text); }
void trace_error(std::string_view in_tag, std::string_view in_text) { logged("E", in_tag, in_text); }
void log_note(std::string_view in_tag, std::string_view in_text) { logged("I", in_tag, in_text); }

std::string log_excerpt(std::string_view in_text, std::size_t in_max_bytes) {
  static constexpr char HEX[] = "0123456789abcdef";
  std::string out;
  for (std::size_t i = 0; i < in_text.size() && i < in_max_bytes; ++i) {
    const auto c = static_cast<unsigned char>(in_text[i]);
    if (c >= 0x20 && c < 0x7f && c != '\\') {
      out += static_cast<char>(c);
    } else {
      out += "\\x";
      out += HEX[c >> 4];
      out += HEX[c & 15];
    }
  }
  if (in_text.size() > in_max_bytes) out += "... (" + std::to_string(in_text.size()) + " bytes)";
  return out;
}

bool open_log_file(const std::filesystem::path& in_path, std::size_t in_max_bytes) {
  auto& f = the_log();
  f.close();
  f.path = in_path;
  f.max_bytes = in_max_bytes;
  auto& w = the_warnings();
  w.close();
  w.path.clear();
  w.max_bytes = in_max_bytes;
  w.lazy = true;
  if (in_path.empty()) return false;
  std::error_code ec;
  if (in_path.has_parent_path()) std::filesystem::create_directories(in_path.parent_path(), ec);
  if (!f.open()) return false;
  // "vesk.log" keeps its warnings in "vesk-warnings.log" (WARNINGS_FILE_NAME).
  w.path = in_path;
  w.path.replace_filename(in_path.stem().string() + "-warnings" + in_path.extension().string());
  return true;
}

void close_log_file() {
  for (auto* f : {&the_log(), &the_warnings()}) {
    f->close();
    f->path.clear();
  }
}

}  // namespace vesk::platform
