/*
 * Replaces popups with callables so that logic which opens, queries or closes them can run without
 * a screen. No record is kept of what is open: showing, hiding and is_show are linked only if the
 * test's callables share a variable. Confirm actions are handed over, and a callable decides
 * whether and when to run them.
 */
#pragma once
// The test double of popup_service: each method runs its std::function when one is set and
// otherwise answers as the null service does.
// fake<fake_popup>() installs it on first use.
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>

#include "logic/services/popup_service.h"
#include "support/fakes/fake.h"

namespace vesk::test {

struct fake_popup : logic::services::null_popup_service {
  using service = logic::services::popup_service;
  using null = logic::services::null_popup_service;
  // The confirm action is moved into whichever arm runs; only one arm of a conditional is
  // evaluated, so it is never moved twice. To simulate the user confirming, the callable invokes
  // it, after checking that it is not empty, since calling an empty std::function throws.
  std::function<bool(int, const std::string&, const std::string&, std::function<void()>)> on_show_popup;
  bool show_popup(int in_kind, const std::string& in_text_key, const std::string& in_text,
                  std::function<void()> in_on_confirm) override {
    return on_show_popup ? on_show_popup(in_kind, in_text_key, in_text, std::move(in_on_confirm))
                         : null::show_popup(in_kind, in_text_key, in_text, std::move(in_on_confirm));
  }
  // Separate from on_show_popup: a set callable here receives the title key and no kind, and
  // on_show_popup is not run for it.
  std::function<bool(const std::string&, const std::string&, std::function<void()>)> on_show_confirm_popup_with_title;
  bool show_confirm_popup_with_title(const std::string& in_title_key, const std::string& in_text,
                                     std::function<void()> in_on_confirm) override {
    return on_show_confirm_popup_with_title
               ? on_show_confirm_popup_with_title(in_title_key, in_text, std::move(in_on_confirm))
               : null::show_confirm_popup_with_title(in_title_key, in_text, std::move(in_on_confirm));
  }
  // The record is passed by reference, so a callable that inspects it after the call keeps a copy.
  std::function<bool(int, const nlohmann::json&)> on_show;
  bool show(int in_kind, const nlohmann::json& in_record) override {
    return on_show ? on_show(in_kind, in_record) : null::show(in_kind, in_record);
  }
  // A successful on_show does not make this return true; a test that needs it to set a flag in one
  // callable and read it in the other.
  std::function<bool(int)> on_is_show;
  bool is_show(int in_kind) override { return on_is_show ? on_is_show(in_kind) : null::is_show(in_kind); }
  std::function<void(int)> on_hide;
  void hide(int in_kind) override { return on_hide ? on_hide(in_kind) : null::hide(in_kind); }
  // A set callable takes the whole request as one call; on_hide is not run for each kind.
  std::function<void()> on_hide_all;
  void hide_all() override { return on_hide_all ? on_hide_all() : null::hide_all(); }
  std::function<bool(const std::string&)> on_show_notice;
  bool show_notice(const std::string& in_text) override {
    return on_show_notice ? on_show_notice(in_text) : null::show_notice(in_text);
  }
  std::function<bool()> on_show_data_error;
  bool show_data_error() override { return on_show_data_error ? on_show_data_error() : null::show_data_error(); }
};

}  // namespace vesk::test
